#pragma once

#include <string>

namespace bl {

class Scene;

// A scene whose content is not built yet: it says so and offers the way back to the menu.
class PendingScene {
  public:
    static void build(Scene& scene, const std::string& title);
};

}  // namespace bl
