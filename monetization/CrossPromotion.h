#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class Button;

// Shows one of its promotion buttons at a time, a fresh random pick every 5 seconds of game
// time while its object is active.
class CrossPromotion : public Behaviour {
  public:
    static constexpr double kEvery = 5.0;

    std::vector<Ref<Button>> randomad;

    // The runtime ends the routine when the object is deactivated.
    void onActivate() override;
    Routine Ads();

  private:
    void showOne();
};

}  // namespace bl
