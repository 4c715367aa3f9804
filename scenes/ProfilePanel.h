#pragma once

#include <vector>

#include "scenes/UiKit.h"

namespace bl {

class GameObject;
class MainmenuScript;

// The menu's profile page ("profile"): a card with the chosen avatar, flag and logo and the
// captioned name lines, and four tabs: the two name entries, the avatars, the flags and the
// logos. Opened from the main page's "Profile" button. The entries and choices start from the
// saves, so reopening the game shows (and keeps) what the player entered.
class ProfilePanel {
  public:
    static constexpr std::size_t kNameLength = 20;

    static void build(UiKit& kit, GameObject& canvas, MainmenuScript& menu,
                      const std::vector<UiKit::BannerSlot>& banners);
};

}  // namespace bl
