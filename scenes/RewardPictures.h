#pragma once

#include <memory>

namespace bl {

class Texture;

// The reward panels' pictures, drawn once and shared: a gold coin and a gift box.
class RewardPictures {
  public:
    static std::shared_ptr<Texture> coin();
    static std::shared_ptr<Texture> gift();
};

}  // namespace bl
