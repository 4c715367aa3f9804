/*
 * Builds the promotion strips and the ad countdowns of the menus. A strip is a panel with a
 * rotator, and promotion adds hidden buttons to its list, to which the callers bind a click that
 * changes the mode. The menu's click goes through the menu script, while the pause box's click
 * writes the saved mode and level and restarts. The countdown functions build a box with a digit
 * and hand both to the component that runs the countdown.
 */
#include "scenes/AdPlacements.h"

#include <algorithm>
#include <string>

#include "level/GameplayScript.h"
#include "menu/MainmenuScript.h"
#include "monetization/CrossPromotion.h"
#include "monetization/interstialads.h"
#include "monetization/racingads.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/MainMenuScene.h"
#include "scenes/UiKit.h"
#include "shell/SaveKeys.h"

namespace bl {

namespace {

// Indexed by mode number, so the order must stay route 0, parking 1, school 2, race 3.
constexpr int kLevelCounts[] = {MainMenuScene::kRouteLevels, MainMenuScene::kParkingLevels,
                                MainMenuScene::kSchoolLevels, MainMenuScene::kRaceLevels};

// The rotator over a strip of `size` at the foot of `parent`; its buttons share one place.
CrossPromotion& strip(UiKit& kit, GameObject& parent, glm::vec2 anchor, glm::vec2 pos,
                      glm::vec2 size) {
    GameObject& g = kit.panel(parent, "CrossPromotion", anchor, pos, size);
    return g.addComponent<CrossPromotion>();
}

Button& promotion(UiKit& kit, CrossPromotion& rotator, int mode, glm::vec2 size) {
    Button& b = kit.button(rotator.gameObject(), "promo" + std::to_string(mode),
                           AdPlacements::kModePitch[mode], {0.5f, 0.5f}, {0, 0}, size);
    // Starts hidden because all buttons of a strip lie on the same spot; the rotator gets them
    // through the list below.
    b.gameObject().setActive(false);
    rotator.randomad.emplace_back(b);
    return b;
}

}  // namespace

void AdPlacements::menuPromotions(UiKit& kit, GameObject& page, MainmenuScript& menu) {
    CrossPromotion& rotator = strip(kit, page, {1, 1}, {0, -110}, {560, 130});
    // Every mode gets a button here, the race included. The mode travels as text in the binding
    // and is turned back into a number on the click.
    for (int mode = 0; mode < SaveKeys::kModeCount; ++mode)
        promotion(kit, rotator, mode, {520, 100})
            .bind<MainmenuScript>(menu, "promotemode", std::to_string(mode),
                                  [](MainmenuScript& m, const std::string& a) {
                                      // The main page is closed before the mode is selected, so it
                                      // does not stay open over what follows.
                                      m.Mainmenu->setActive(false);
                                      m.selectmode(std::stoi(a));
                                  });
}

void AdPlacements::pausePromotions(UiKit& kit, GameObject& box, GameplayScript& gps, float y) {
    CrossPromotion& rotator = strip(kit, box, {0.5f, 0}, {0, y}, {600, 110});
    const int playing = gps.engine().prefs().getInt(SaveKeys::kMode);
    // The race has a scene of its own; the level scene promotes its other two modes.
    for (int mode = 0; mode < SaveKeys::kRaceMode; ++mode) {
        // The mode being played is left out: in parking, mode 1, the strip offers route and
        // school.
        if (mode == playing) continue;
        promotion(kit, rotator, mode, {560, 90})
            .bind<GameplayScript>(gps, "promotemode", std::to_string(mode),
                                  [](GameplayScript& g, const std::string& a) {
                                      const int m = std::stoi(a);
                                      PrefStore& prefs = g.engine().prefs();
                                      const int open = prefs.getInt(SaveKeys::unlockedLevels(m));
                                      prefs.setInt(SaveKeys::kMode, m);
                                      // The unlocked value is used as a level index and kept
                                      // within the mode's range. With ten levels, for example, a
                                      // stored 10 would become 9, the last index, and a negative
                                      // value would become 0.
                                      prefs.setInt(SaveKeys::selectedLevel(m),
                                                   std::clamp(open, 0, kLevelCounts[m] - 1));
                                      // Comes after both writes, so the restart already finds the
                                      // new mode and level saved.
                                      g.OnRestart();
                                  });
    }
}

namespace {

// "Ad in" and the digit the countdown sets.
Text& countdownBox(UiKit& kit, GameObject& parent, const std::string& name, glm::vec2 anchor,
                   glm::vec2 pos) {
    GameObject& panel = kit.panel(parent, name, anchor, pos, {300, 80});
    kit.label(panel, "adlabel", "Ad in", {0, 0.5f}, {40, 0}, {150, 70}, 44.0f, true);
    // The starting text is a placeholder for the countdown. The digit is what callers get back,
    // since they reach its panel through the parent.
    Text& digit = kit.label(panel, "tex", "3", {1, 0.5f}, {-40, 0}, {70, 70}, 56.0f, true);
    digit.setColor(kit.palette().accent);
    return digit;
}

}  // namespace

void AdPlacements::countdown(UiKit& kit, GameObject& box) {
    // The component sits on an object of its own, stretched over the box, and not on the panel it
    // is given. Hiding that panel therefore leaves the component's object active.
    GameObject& timer = box.createChild("adtimer");
    timer.addComponent<RectTransform>().stretch();
    auto& c = timer.addComponent<interstialads>();
    c.tex = &countdownBox(kit, timer, "adspanel", {0.5f, 1}, {0, -20});
    // Relies on the digit being a direct child of the panel; another layer between them would hand
    // over the wrong object.
    c.adspanel = c.tex->gameObject().parent();
}

void AdPlacements::raceAds(UiKit& kit, GameObject& adspanel, GameObject& complete,
                           GameObject& fail) {
    // Here the component sits on the very panel it is given, unlike in countdown, so switching the
    // panel on or off affects the component too.
    auto& c = adspanel.addComponent<interstialads>();
    c.adspanel = &adspanel;
    c.tex = &countdownBox(kit, adspanel, "adbox", {0.5f, 1}, {0, -40});
    // The complete and fail panels point at the same ad panel, so one countdown serves both
    // endings of a race.
    for (GameObject* panel : {&complete, &fail})
        panel->addComponent<racingads>().interstial = &adspanel;
}

}  // namespace bl
