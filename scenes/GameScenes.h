#pragma once

namespace bl {

class Engine;

// Registers every scene builder under its build index, and the object templates.
class GameScenes {
  public:
    static constexpr int kSandbox = 99;
    static void registerAll(Engine& engine);
};

}  // namespace bl
