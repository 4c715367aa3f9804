#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

// In the gameplay scene: shows the parking course of the selected parking level and hides the
// others.
class parkinglevelenable : public Behaviour {
  public:
    std::vector<Ref<GameObject>> level;  // one course per parking level

    void onFirstFrame() override;
};

}  // namespace bl
