#pragma once

#include <functional>

namespace bl {

// The one reset point for class-wide values (counters, remembered choices) that are not
// references: each registers how to return to its first value, and every engine that starts
// resets them all, so a second engine in one process starts as clean as the first.
class ClassState {
  public:
    using Reset = std::function<void()>;

    // Called while the program starts (static initialisation) or from the main thread.
    static void add(Reset reset);
    static void resetAll();
};

}  // namespace bl
