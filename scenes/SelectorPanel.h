#pragma once

namespace bl {

class GameObject;
class MainmenuScript;
class UiKit;
class customizationnew;

// The garage's design board, a screen of its own for the `customizationnew` selector: a tab per
// kind, a row of items to choose, and under each item a button that pins it and one that keeps
// it. It changes no bus, sound or coin balance: it records the player's plan in the selector's
// keys.
class SelectorPanel {
  public:
    // Fills `page` and puts its opener on the menu's garage page.
    static customizationnew& build(UiKit& kit, GameObject& page, MainmenuScript& menu);
};

}  // namespace bl
