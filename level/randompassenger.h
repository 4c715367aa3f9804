#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

// A stop's waiting people: on activation four different ones of `passengersArray`, picked by
// the game's random source, are switched on.
class randompassenger : public Behaviour {
  public:
    static constexpr int kShown = 4;

    std::vector<Ref<GameObject>> passengersArray;

    void onActivate() override;
};

}  // namespace bl
