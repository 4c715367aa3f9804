#pragma once

#include <string>
#include <vector>

#include "scenes/UiKit.h"

namespace bl {

class Button;
class GameObject;
class MainmenuScript;
struct RewardEntry;

// The menu's two reward panels and their pop-ups: the daily calendar ("Daily_Reward", also the
// first thing a first run shows) and the timed rewards ("TimedRewards"), with the game's claim
// handlers wired in.
class RewardPanels {
  public:
    static std::vector<RewardEntry> calendarDays();
    // Builds both pages on `canvas`, keeping clear of `banners`; sets `menu.Daily_Reward`.
    static void build(UiKit& kit, GameObject& canvas, MainmenuScript& menu,
                      const std::vector<UiKit::BannerSlot>& banners);
    // A button in the main page's side column that leaves the main page for `page`.
    static Button& opener(UiKit& kit, MainmenuScript& menu, const std::string& op,
                          const std::string& label, GameObject& page);

  private:
    static GameObject& sideColumn(UiKit& kit, MainmenuScript& menu);
};

}  // namespace bl
