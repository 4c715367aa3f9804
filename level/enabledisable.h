#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

// Per-level dressing: on activation only the entry of `levels` for the saved route level
// ("selectlevelmode", whatever the mode) is shown. An empty entry is a level without dressing.
class enabledisable : public Behaviour {
  public:
    std::vector<Ref<GameObject>> levels;

    void onActivate() override;
};

}  // namespace bl
