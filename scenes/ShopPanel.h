#pragma once

#include "platform/core/GameObject.h"

namespace bl {

class MainmenuScript;
class UiKit;
class customization;

// The garage's customization page: a tab per kind, a grid of items with buy buttons and select
// labels, the coin balance and the not-enough-coins notice, wired to the `customization` script.
class ShopPanel {
  public:
    // Fills `page` (the menu's customization panel) and builds the notice on `canvas`; the
    // garage buses must be in `menu.buses` already.
    static customization& build(UiKit& kit, GameObject& canvas, GameObject& page,
                                MainmenuScript& menu);
};

}  // namespace bl
