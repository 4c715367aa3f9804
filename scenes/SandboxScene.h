#pragma once

namespace bl {

class Scene;

// A development scene the game never loads: a few objects, a counter label and a spinning
// marker, to try the runtime and the automation driver on.
class SandboxScene {
  public:
    static void build(Scene& scene);
};

}  // namespace bl
