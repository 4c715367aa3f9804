#pragma once

namespace bl {

class GameObject;
class MainmenuScript;
class UiKit;
class VehicleCustomization;

// The garage's catalogue, a screen of its own for `VehicleCustomization`: seven kinds of seven
// items on a panel that unfolds from the left, lock notices that pop up on a locked item with
// its unlock button, the selected option shown translucent over an amber slot, the catalogue's
// own balance, and the screen's bus arrows and "Drive" that hide while the panel is open.
// Every item is free to unlock: nothing in the game credits the catalogue's balance.
class CatalogPanel {
  public:
    // Fills `page` and puts its opener on the menu's garage page.
    static VehicleCustomization& build(UiKit& kit, GameObject& page, MainmenuScript& menu);
};

}  // namespace bl
