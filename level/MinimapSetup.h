#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class MinimapNavigation;

// The game's part of the minimap's start-up: the map profile of the saved mode and level and the
// chosen bus as the player transform, read through `dm`; parking starts without the minimap.
// Runs after the in-level manager has published `dm` and before the minimap's own start-up.
class MinimapSetup : public Behaviour {
  public:
    static constexpr int kExecutionOrder = 0;

    Ref<MinimapNavigation> navigation;

    int executionOrder() const override { return kExecutionOrder; }
    void onFirstFrame() override;

    // The entry of the manager's profiles a mode and its saved level use. The route levels have
    // a split of their own: 2, 7 and 8 show the alternative map.
    static int profileFor(int mode, int level);
};

}  // namespace bl
