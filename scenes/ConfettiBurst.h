#pragma once

#include "platform/render/ParticleSystem.h"

namespace bl {

// The one confetti burst of the game: 150 bright pieces thrown up at once.
class ConfettiBurst {
  public:
    static ParticleSystem::Settings settings();
};

}  // namespace bl
