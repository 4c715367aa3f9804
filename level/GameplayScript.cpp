/*
 * Carries one play of a level from set-up to leaving the scene. Activation turns on the level root
 * for the saved mode and level; the first frame sets the driving response, banners and panels,
 * then brings in the bus and its environment. Completing or failing ends in a result panel, and
 * completing can also raise the unlocked counter and pay coins. The exits set a flag and start a
 * loading routine, whose slider updates load the flagged scene once LoadingBar::step returns true.
 * The saved mode ties these stages together and is read afresh from the preferences where needed.
 */
#include "level/GameplayScript.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "level/destroyme.h"
#include "monetization/AdsManager.h"
#include "monetization/GameAnalytics.h"
#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/os/OsServices.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehiclePackage.h"
#include "shell/BoardingButtons.h"
#include "shell/CoinBalance.h"
#include "shell/LevelEnvironments.h"
#include "shell/LoadingBar.h"
#include "shell/SaveKeys.h"
#include "shell/SceneTable.h"
#include "shell/SoundManager.h"

namespace bl {

namespace {

constexpr int kFreeMode = 4;  // recognised, but has no level content
constexpr float kGameplayMusicVolume = 0.3f;
constexpr int kCompletePanel = 0;
constexpr int kFailedPanel = 1;
constexpr int kCoinsPerLevel = 100;
// Response of the on-screen driving buttons: the free mode's, and every other mode's.
constexpr float kFreeSensitivity = 150.0f, kFreeGravity = 200.0f;
constexpr float kSensitivity = 1.0f, kGravity = 2.0f;

}  // namespace

PrefStore& GameplayScript::prefs() const {
    return engine().prefs();
}

void GameplayScript::showAll(const Objects& objects, bool visible) {
    for (const auto& o : objects) o->setActive(visible);
}

void GameplayScript::click() {
    SoundManager::_SoundManager->playButtonClickSound();
}

// The array position is the mode number, so the order matters. The free mode, 4, lies outside it;
// callers check the mode first.
GameplayScript::Objects& GameplayScript::levelRoots(int mode) {
    Objects* lists[] = {&firstmodelevel, &seconedmodelevel, &thirdmodelevel, &fourthmodelevel};
    return *CheckedAccess::at(lists, mode, "level roots of the game modes");
}

// Same order as levelRoots. OnNextLevel also takes the length of the chosen list as the mode's
// number of levels.
GameplayScript::Objects& GameplayScript::spawnPoints(int mode) {
    Objects* lists[] = {&position, &position1, &position2, &position3};
    return *CheckedAccess::at(lists, mode, "spawn points of the game modes");
}

int GameplayScript::environmentFor(int mode, int level) {
    return LevelEnvironments::of(mode, level);
}

// ---- level set-up -----------------------------------------------------------------------

void GameplayScript::onLoad() {
    VehicleSettings& s = VehiclePackage::of(engine()).settings();
    s.behaviorPreset = 0;
    // Buses woken in this scene wait for their driver to start the engine.
    s.runEngineAtAwake = false;
}

void GameplayScript::onActivate() {
    const int m = prefs().getInt(SaveKeys::kMode);
    if (m == kFreeMode) {
        engine().log().info("sorry");
    } else if (m >= 0 && m < SaveKeys::kModeCount) {
        buildLevel(m);
    }
}

// Every root is switched off first, so whatever the scene left active, just the selected level's
// root stays on. Mode 2 also needs the spawn point of the same index switched on.
void GameplayScript::buildLevel(int m) {
    Objects& roots = levelRoots(m);
    showAll(roots, false);
    const int level = prefs().getInt(SaveKeys::selectedLevel(m));
    CheckedAccess::at(roots, level, "level roots")->setActive(true);
    if (m == 2) CheckedAccess::at(position2, level, "position2")->setActive(true);
}

void GameplayScript::onFirstFrame() {
    AdsManager::instance->hideAllAdmobBanners();
    AdsManager::instance->showAdMobBannerTopLeft();
    const bool free = prefs().getInt(SaveKeys::kMode) == kFreeMode;
    VehicleSettings& s = VehiclePackage::of(engine()).settings();
    s.uiSensitivity = free ? kFreeSensitivity : kSensitivity;
    s.uiGravity = free ? kFreeGravity : kGravity;
    boarding();
    GameAnalytics::send(engine(), GameAnalytics::kGamePlayStart);
    // An instance already held by gps is kept.
    if (!gps) gps = this;
    Closeallpanel();
    // An environment missing from the scene is an error line; the music still starts.
    engine().guard(this, "onFirstFrame", [&] { activateBusAndEnvironment(); });
    SoundManager::_SoundManager->playGameplaySounds(kGameplayMusicVolume);
}

// A mode without levels, or a negative environment number, leaves both bus and environment
// untouched. The bus is activated before the environment is looked up, so a failed lookup still
// leaves it active.
void GameplayScript::activateBusAndEnvironment() {
    const int m = prefs().getInt(SaveKeys::kMode);
    if (m < 0 || m >= SaveKeys::kModeCount) return;
    const int e = environmentFor(m, prefs().getInt(SaveKeys::selectedLevel(m)));
    if (e < 0) return;
    bus->setActive(true);
    CheckedAccess::at(enviromet, e, "enviromet")->setActive(true);
}

void GameplayScript::boarding() {
    BoardingButtons::show(prefs().getInt(SaveKeys::kBoard), boarding_button, un_boarding_button);
}

void GameplayScript::Closeallpanel() {
    showAll(gameplaypanels, false);
}

// Closing the whole list first leaves the given panel as the one shown.
void GameplayScript::panelswitch(GameObject& panel) {
    Closeallpanel();
    panel.setActive(true);
}

void GameplayScript::showrectangletopleft() {
    AdsManager::instance->showAdMobRectangleBannerBottomLeft();
}

void GameplayScript::hiderectangletopleft() {
    AdsManager::instance->hideAdmobBottomLeftBanner();
}

void GameplayScript::toopenlink(const std::string& url) {
    click();
    engine().requireSystem<OsServices>().openUrl(url);
}

// ---- results and progression ------------------------------------------------------------

void GameplayScript::OnGameComplete() {
    showrectangletopleft();
    SoundManager::_SoundManager->playLevelCompleteSound();
    // Without a manager there is no minimap to hide; the result still shows.
    engine().guard(this, "OnGameComplete", [] { destroyme::dm->map->setActive(false); });
    GameAnalytics::send(engine(), GameAnalytics::kGameLevelComplete);
    rcccanvas->setActive(false);
    panelswitch(*CheckedAccess::at(gameplaypanels, kCompletePanel, "gameplaypanels"));
    cameragameplay->setActive(true);
    progression();
}

// Only finishing the level the counter points at advances it. With the counter at 4, finishing
// level 4 raises it to 5 and pays 500 coins; finishing level 2 again changes nothing and pays
// nothing.
void GameplayScript::progression() {
    const int m = prefs().getInt(SaveKeys::kMode);
    if (m < 0 || m >= SaveKeys::kModeCount) return;
    PrefStore& p = prefs();
    const char* counter = SaveKeys::unlockedLevels(m);
    const int c = p.getInt(counter);
    if (p.getInt(SaveKeys::selectedLevel(m)) != c) return;
    // A stored counter at the end of the int range stays there rather than wrapping around.
    constexpr int kMax = std::numeric_limits<int>::max();
    p.setInt(counter, c == kMax ? c : c + 1);
    // Uses the counter after the raise. The product is formed in 64 bits because 100 times a large
    // counter overflows int: 30,000,000 would give 3,000,000,000, which is clamped to
    // 2,147,483,647.
    const std::int64_t payout = std::int64_t{kCoinsPerLevel} * p.getInt(counter);
    CoinBalance::add(p, engine().log(),
                     static_cast<int>(std::clamp<std::int64_t>(payout, -kMax, kMax)));
}

// Unlike completion this leaves progression alone, so the unlocked counter and the coins stay as
// they were.
void GameplayScript::OnGameFail() {
    showrectangletopleft();
    SoundManager::_SoundManager->playLevelFailedSound();
    engine().guard(this, "OnGameFail", [] { destroyme::dm->map->setActive(false); });
    GameAnalytics::send(engine(), GameAnalytics::kGameLevelFail);
    rcccanvas->setActive(false);
    cameragameplay->setActive(true);
    panelswitch(*CheckedAccess::at(gameplaypanels, kFailedPanel, "gameplaypanels"));
}

void GameplayScript::OnNextLevel() {
    click();
    GameAnalytics::send(engine(), GameAnalytics::kGameNextLevel);
    Closeallpanel();
    loadingpanel->setActive(true);
    const int m = prefs().getInt(SaveKeys::kMode);
    // Saved before the scene is loaded again, since boarding reads it on the first frame to choose
    // the buttons.
    if (m == 0) prefs().setInt(SaveKeys::kBoard, 1);
    // A mode without levels has no next one: home rather than a loading panel that never ends.
    if (m < 0 || m >= SaveKeys::kModeCount) {
        OnHome();
        return;
    }
    const char* key = SaveKeys::selectedLevel(m);
    const long long n = prefs().getInt(key);
    // Signed, so an empty list gives -1 in the test below and leads home instead of wrapping to a
    // huge number. With 10 spawn points, level 8 moves on to 9, and level 9 goes home.
    const long long count = static_cast<long long>(spawnPoints(m).size());
    if (n >= count - 1) {
        OnHome();
        return;
    }
    // Must be saved before the reload: the gameplay scene learns its level from this key alone.
    prefs().setInt(key, static_cast<int>(n + 1));
    restart = true;
    Loadinggame();
}

// The selected level is not touched, so the reloaded scene builds the same one again.
void GameplayScript::OnRestart() {
    Closeallpanel();
    loadingpanel->setActive(true);
    restart = true;
    Loadinggame();
}

void GameplayScript::OnHome() {
    click();
    GameAnalytics::send(engine(), GameAnalytics::kGameLevelHome);
    Closeallpanel();
    loadingpanel->setActive(true);
    home = true;
    Loadinggame();
}

// Callers set home or restart beforehand; UpdateSlider reads the flags when the bar is done.
void GameplayScript::Loadinggame() {
    // One bar at a time: a second press while it runs would load the next scene twice.
    if (!loading_.finished()) return;
    loading_ = startRoutine(loadingRoutine());
}

Routine GameplayScript::loadingRoutine() {
    slider->setValue(0.0f);
    SoundManager::_SoundManager->playLoadingSounds();
    // Runs 101 steps, 0 to 100 inclusive. Whole numbers this small are exact in a float, so the
    // last value is exactly 100.
    for (float v = 0.0f; v <= 100.0f; v += 1.0f) {
        co_await WaitSeconds{LoadingBar::kStepWait};
        UpdateSlider(v);
    }
}

// A false result from the step means there is no scene to load yet, so the flags are not looked
// at.
void GameplayScript::UpdateSlider(float value) {
    if (!LoadingBar::step(*slider, *percentage_txt, value)) return;
    if (next) engine().loadSceneAsync(SceneTable::kMainMenu);
    if (home) engine().loadSceneAsync(SceneTable::kMainMenu);
    if (restart) engine().loadSceneAsync(SceneTable::kGameplay);
}

}  // namespace bl
