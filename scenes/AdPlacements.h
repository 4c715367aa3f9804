#pragma once

namespace bl {

class GameObject;
class GameplayScript;
class MainmenuScript;
class UiKit;

// Where the scenes carry the placement scripts: the menu's and the pause panel's promotion
// buttons (each advertises one of the game's own modes and opens it) and the countdown panel
// before an interstitial on the level's result panels.
class AdPlacements {
  public:
    static constexpr const char* kModePitch[] = {"Drive the passenger route!", "Try parking!",
                                                 "Go to driving school!", "Race a rival bus!"};

    // One button per mode on the main page; a press opens that mode's levels.
    static void menuPromotions(UiKit& kit, GameObject& page, MainmenuScript& menu);
    // The other modes of the level scene; a press loads that mode's newest open level.
    static void pausePromotions(UiKit& kit, GameObject& box, GameplayScript& gps, float y);
    // "Ad in 3 .. 0" at the foot of `box`, then the interstitial; each time the box opens.
    static void countdown(UiKit& kit, GameObject& box);
    // The race: its ads cover (`adspanel`) counts down to the interstitial and closes, and each
    // result panel carries the banner pair, which shows that cover with its banners.
    static void raceAds(UiKit& kit, GameObject& adspanel, GameObject& complete, GameObject& fail);
};

}  // namespace bl
