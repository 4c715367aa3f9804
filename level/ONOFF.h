#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

// Dressing by scene and mode, on its first frame: the main menu shows every entry of `aa` but
// the first; the gameplay scene shows all but entry 2 in the route mode and all but entry 1 in
// the school mode, and leaves them alone otherwise.
class ONOFF : public Behaviour {
  public:
    std::vector<Ref<GameObject>> aa;

    void onFirstFrame() override;

    // The entry hidden in a scene and mode, -1 for none, -2 when `aa` is left as it is.
    static int hiddenEntry(int scene, int mode);
};

}  // namespace bl
