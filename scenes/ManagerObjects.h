#pragma once

namespace bl {

class Scene;

// The ad manager (with the messaging set-up on its object) and the sound manager. The splash
// makes the ones that live for the whole run; a later scene may carry copies too, so that it
// also runs on its own during development: a copy finds the live manager and destroys itself.
class ManagerObjects {
  public:
    static void build(Scene& scene);
};

}  // namespace bl
