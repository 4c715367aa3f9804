#pragma once

#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace bl {

// One reward as a panel lists it: what it is called, how much, and its picture.
struct RewardEntry {
    std::string unit;
    int amount = 0;
    std::shared_ptr<Texture> picture;
};

}  // namespace bl
