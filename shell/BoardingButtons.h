#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

// The boarding and unboarding button sets that the menu and the level director both show by
// the saved "board": 0 shows the boarding set, 1 the unboarding set, any other value neither
// changes.
class BoardingButtons {
  public:
    using Objects = std::vector<Ref<GameObject>>;
    static void show(int board, const Objects& boarding, const Objects& unboarding);
};

}  // namespace bl
