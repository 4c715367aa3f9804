#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Texture.h"

namespace bl {

// A ground patch that, on its first frame, wears one of `textureground` at random.
class changeground : public Behaviour {
  public:
    std::vector<std::shared_ptr<Texture>> textureground;

    void onFirstFrame() override;
};

}  // namespace bl
