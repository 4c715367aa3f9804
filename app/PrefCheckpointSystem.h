#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/prefs/PrefStore.h"

namespace bl {

// Scene switches are the calm moments where the preference file may be checkpointed.
class PrefCheckpointSystem : public EngineSystem {
  public:
    explicit PrefCheckpointSystem(PrefStore& prefs) : prefs_(prefs) {}
    void sceneLoaded(Scene&) override { prefs_.checkpoint(); }
    void shutdown() override { prefs_.checkpoint(); }

  private:
    PrefStore& prefs_;
};

}  // namespace bl
