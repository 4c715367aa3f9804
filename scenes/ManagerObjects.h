#pragma once

namespace bl {

class Scene;

// The ad manager (with the messaging set-up on its object) and the sound manager. The splash
// makes the ones that live for the whole run; a later scene makes them only when there is no
// live one yet (a scene started on its own during development), and then they become the live
// ones. With a live manager, a scene gets no copy at all: the copy would only destroy itself.
class ManagerObjects {
  public:
    static void build(Scene& scene);

  private:
    static void buildAdsManager(Scene& scene);
};

}  // namespace bl
