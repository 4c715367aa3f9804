#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/rewards/DailyCalendar.h"

namespace bl {

class Button;
class Text;

// The daily reward calendar on screen: one button per day, claimable only on today's slot, a
// state text for each ("Claimed", "Claim!", "Locked") and the wait until the next day. The
// reward pop-up is shown by the game's claim handler and closed here (`closePopup`). Needs the
// engine's RewardClock service; without it nothing can be claimed.
class DailyRewardPanel : public Behaviour {
  public:
    // Scene settings
    std::vector<RewardEntry> days;
    std::vector<Ref<Button>> dayButtons;
    std::vector<Ref<Text>> dayStates;
    Ref<Text> countdown;
    Ref<GameObject> popup;

    void everyFrame() override;
    void claimDay(int day);
    void closePopup();
    void setClaimHandler(DailyCalendar::ClaimHandler handler);
    // Null without a clock.
    DailyCalendar* calendar();

  private:
    void refresh();
    std::unique_ptr<DailyCalendar> calendar_;
    DailyCalendar::ClaimHandler handler_;
};

}  // namespace bl
