#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

class DailyRewardPanel;
class Image;
class Text;
class TimedRewardPanel;
struct RewardEntry;

// The game's side of the two reward panels: a claim shows the reward in the panel's pop-up and
// pays a positive amount into "coin", refreshing the menu's coin labels. Meant for the menu
// scene (it reaches the menu through `mainmenu`).
class RewardHandlers : public Behaviour {
  public:
    // Scene settings
    Ref<DailyRewardPanel> daily;
    Ref<TimedRewardPanel> timed;
    Ref<GameObject> dailyPopup, timedPopup;
    Ref<Text> dailyText, timedText;
    Ref<Image> dailyImage, timedImage;

    void onFirstFrame() override;
    void OnDailyClaim(int day);
    void OnTimedClaim(int index);

  private:
    // Shows R in the pop-up and pays it; true when an amount was paid.
    bool show(const RewardEntry& r, GameObject& popup, Text& text, Image& image);
};

}  // namespace bl
