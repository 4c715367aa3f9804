#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/rewards/TimedRewards.h"

namespace bl {

class Button;
class Text;

// The timed rewards on screen: one button per reward, clickable when its timer has run out, and
// a line under each with the time left ("Ready" when it is claimable). The game's claim handler
// records the claim through `rewards()` and shows the pop-up; `closePopup` hides it. Needs the
// engine's RewardClock service.
class TimedRewardPanel : public Behaviour {
  public:
    // Scene settings
    std::vector<TimedRewards::Reward> list;
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Text>> timers;
    Ref<GameObject> popup;

    void everyFrame() override;
    void claimTimed(int index);
    void closePopup();
    void setClaimHandler(TimedRewards::ClaimHandler handler);
    // Null without a clock.
    TimedRewards* rewards();

  private:
    void refresh();
    std::unique_ptr<TimedRewards> rewards_;
    TimedRewards::ClaimHandler handler_;
};

}  // namespace bl
