/*
 * Builds one race from the saved level and bus numbers and carries it through to the next scene.
 * The set-up shows the level's pictures, places both racers, freezes them and starts two timers;
 * the second timer, or an earlier button press, ends in release, which frees the racers and hands
 * over camera and controls. The per-frame pass turns both positions into leader labels and bar
 * values. Result and button handlers that leave the race go through load, whose coroutine fills
 * the bar and then changes scene. The scene lists are addressed by the same saved numbers, so
 * their order must agree.
 */
#include "race/gearshiftgameplay.h"

#include <algorithm>
#include <climits>

#include <stdexcept>
#include <utility>

#include <glm/glm.hpp>

#include "monetization/AdsManager.h"
#include "monetization/GameAnalytics.h"
#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/os/OsServices.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/DrivingPedal.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "race/textwrite.h"
#include "shell/CoinBalance.h"
#include "shell/LoadingBar.h"
#include "shell/SaveKeys.h"
#include "shell/SceneTable.h"
#include "shell/SoundManager.h"

namespace bl {

namespace {

constexpr int kRaceMode = SaveKeys::kRaceMode;
constexpr float kButtonSensitivity = 2.0f, kButtonGravity = 2.0f;
const glm::vec4 kObjectiveGreen{0.0f, 1.0f, 0.0f, 1.0f};

// Throws with the object's name instead of returning null, so callers can use the result directly.
// The component may sit on a child.
template <class T>
T& componentOf(GameObject& g, const char* what) {
    auto* c = g.getComponentInChildren<T>(true);
    if (!c) throw std::runtime_error("'" + g.name() + "' has no " + what);
    return *c;
}

}  // namespace

PrefStore& gearshiftgameplay::prefs() const {
    return engine().prefs();
}

void gearshiftgameplay::click() {
    SoundManager::_SoundManager->playButtonClickSound();
}

int gearshiftgameplay::currentLevel() const {
    return prefs().getInt(SaveKeys::selectedLevel(kRaceMode));
}

// Looks the saved bus number up on each call and keeps no copy, so whatever changes that number
// also changes which bus every later call means.
GameObject& gearshiftgameplay::playerBus() {
    return *CheckedAccess::at(bus, prefs().getInt(SaveKeys::kCurrentBus), "bus");
}

// Means the drawn opponent only once onFirstFrame has set the index; until then it is entry 0.
GameObject& gearshiftgameplay::opponent() {
    return *CheckedAccess::at(busoponent, Oponentvehicleindex, "busoponent");
}

// Looks on the racer itself, unlike componentOf, which also searches its children.
VehicleController& gearshiftgameplay::controllerOf(GameObject& racer) {
    auto* c = racer.getComponent<VehicleController>();
    if (!c) throw std::runtime_error("bus '" + racer.name() + "' has no vehicle controller");
    return *c;
}

// Uses the same saved number as playerBus, so speedparticle needs one entry per bus, in the same
// order.
ParticleSystem& gearshiftgameplay::playerSpeedEffect() {
    return *CheckedAccess::at(speedparticle, prefs().getInt(SaveKeys::kCurrentBus),
                              "speedparticle");
}

// Both racers are resolved before the loop starts, so a bad index throws before either body has
// changed.
void gearshiftgameplay::setBusesKinematic(bool kinematic) {
    for (GameObject* racer : {&playerBus(), &opponent()})
        componentOf<Rigidbody>(*racer, "rigid body").setKinematic(kinematic);
}

// ---- set-up -----------------------------------------------------------------------------

void gearshiftgameplay::onFirstFrame() {
    AdsManager::instance->hideAllAdmobBanners();
    VehicleSettings& s = VehiclePackage::of(engine()).settings();
    // The shared vehicle settings are written before placeRacers activates the buses, so a bus
    // that reads them on waking finds these values.
    s.uiSensitivity = kButtonSensitivity;
    s.uiGravity = kButtonGravity;
    s.runEngineAtAwake = true;
    // Has to be set before AA runs: the typewriter it enables fetches its text through this
    // reference.
    gsgp = this;
    const int lvl = currentLevel();
    showPictures(lvl);
    // From the seeded source: a race with the same seed meets the same opponent.
    Oponentvehicleindex = engine().random().range(0, static_cast<int>(busoponent.size()));
    // Needs the index drawn just above, because opponent() reads it to choose the bus to activate.
    placeRacers(lvl);
    cutscenebutton->setActive(false);
    componentOf<VehicleCamera>(*camera, "vehicle camera").mode = VehicleCamera::Mode::Wheel;
    dressScenery(lvl);
    // Holds both racers on their markers during the introduction; release is what lets them go.
    setBusesKinematic(true);
    camera->setActive(false);
    controlbutton->setActive(false);
    for (const auto& item : cineitems) item->setActive(true);
    // Both delays count from this point: the objective at 3 seconds, the release at 12. letsstart
    // does not cancel BB, so release can run a second time and must stand being repeated.
    invoke("AA", kObjectiveSeconds, [this] { AA(); });
    invoke("BB", kReleaseSeconds, [this] { BB(); });
}

// Switches every picture off before switching one on, so just the level's own is left in each list
// whatever the scene had active. Level 2 leaves the third picture of both lists showing.
void gearshiftgameplay::showPictures(int lvl) {
    for (auto* pictures : {&startdestinationimage, &enddestinationimage}) {
        for (const auto& p : *pictures) p->gameObject().setActive(false);
        CheckedAccess::at(*pictures, lvl, "destination images")->gameObject().setActive(true);
    }
}

void gearshiftgameplay::placeRacers(int lvl) {
    GameObject& start = *CheckedAccess::at(PlayerStartposition, lvl, "PlayerStartposition");
    GameObject& b = playerBus();
    b.setActive(true);
    placeOn(b, start);
    GameObject& o = opponent();
    o.setActive(true);
    placeOn(o, *CheckedAccess::at(EnemyStartPosition, lvl, "EnemyStartPosition"));
    CheckedAccess::at(level, lvl, "level")->setActive(true);
    GameObject& end = *CheckedAccess::at(PlayerEndPosition, lvl, "PlayerEndPosition");
    // A straight line between the two markers, not the length of the road. everyFrame divides by
    // it, so it has to be set before the bars mean anything.
    totalDistance = glm::distance(start.transform().position(), end.transform().position());
}

void gearshiftgameplay::placeOn(GameObject& racer, GameObject& marker) {
    racer.transform().setPosition(marker.transform().position());
    racer.transform().setRotation(marker.transform().rotation());
}

// Picks one of two environments and at most one pair of landmarks. Landmarks are only switched on
// here, never off, so the scene must start with them inactive for a level to show just its own
// pair.
void gearshiftgameplay::dressScenery(int lvl) {
    auto set = [](bool env0, bool env1, bool east, bool west, const Objects& env,
                  const Ref<GameObject>* landmarks) {
        CheckedAccess::at(env, 0, "enviro")->setActive(env0);
        CheckedAccess::at(env, 1, "enviro")->setActive(env1);
        if (east) landmarks[0]->setActive(true), landmarks[1]->setActive(true);
        if (west) landmarks[2]->setActive(true), landmarks[3]->setActive(true);
    };
    // The order matters: the lambda takes entries 0 and 1 for east and 2 and 3 for west.
    const Ref<GameObject> landmarks[] = {eifkle, pissa, masjis, minar};
    switch (lvl) {
        case 0:
        case 4:
            set(true, false, true, false, enviro, landmarks);
            break;
        case 1:
        case 3:
            set(false, true, false, false, enviro, landmarks);
            break;
        case 2:
        case 5:
            set(true, false, false, true, enviro, landmarks);
            break;
        default:
            break;  // the scene as it stands
    }
}

// ---- introduction -----------------------------------------------------------------------

void gearshiftgameplay::AA() {
    cutscenebutton->setActive(false);
    // Enabling the component is what starts the typing, since textwrite does its work on
    // activation.
    componentOf<textwrite>(objectivetext1->gameObject(), "objective typewriter").setEnabled(true);
    objectivetext2->setText("LETS WIN THE RACE");
    objectivetext2->setColor(kObjectiveGreen);
}

void gearshiftgameplay::BB() {
    release(true);
}

// Starts the race early without showing parentprogress; the pending BB still shows it when its
// time comes.
void gearshiftgameplay::letsstart() {
    release(false);
}

void gearshiftgameplay::release(bool showProgress) {
    // Set once and not cleared in this class, so the bus accelerates without the player holding
    // the button.
    componentOf<DrivingPedal>(*RACEBUTTON, "pedal button").pressing = true;
    setBusesKinematic(false);
    camera->setActive(true);
    controlbutton->setActive(true);
    cutscenebutton->setActive(false);
    if (showProgress) parentprogress->setActive(true);
    // Asked for at release rather than during set-up, so the camera follows whichever vehicle
    // counts as the player's by then.
    componentOf<VehicleCamera>(*camera, "vehicle camera").target =
        VehiclePackage::of(engine()).playerVehicle();
    for (const auto& item : cineitems) item->setActive(false);
}

// ---- every frame ------------------------------------------------------------------------

void gearshiftgameplay::everyFrame() {
    const glm::vec3 a = opponent().transform().position();
    const glm::vec3 b = playerBus().transform().position();
    // Only z is compared, so a track has to run towards positive z for the labels to be right.
    // With the opponent at z 120 and the player at 100, the first label shows A and the second B;
    // a tie puts the player in front.
    const bool opponentAhead = a.z > b.z;
    displayText->setText(opponentAhead ? "A" : "B");
    displayText1->setText(opponentAhead ? "B" : "A");
    const glm::vec3 start =
        CheckedAccess::at(PlayerStartposition, currentLevel(), "PlayerStartposition")
            ->transform()
            .position();
    // Both racers are measured from the player's marker, so an opponent starting 4 units beside it
    // begins at 4, not 0. Being straight-line distances, they can shrink where the road bends
    // back.
    coveredDistanceA = glm::distance(start, a);
    coveredDistanceB = glm::distance(start, b);
    // A finish on the start marker has no length to share out: the bars stay empty.
    const float share = totalDistance > 0.0f ? 1.0f / totalDistance : 0.0f;
    // With 500 units between the markers, a racer 250 units from the start gives 0.5.
    sliderA->setValue(coveredDistanceA * share);
    sliderB->setValue(coveredDistanceB * share);
}

// ---- results ----------------------------------------------------------------------------

void gearshiftgameplay::OnGameComplete() {
    SoundManager::_SoundManager->playLevelCompleteSound();
    GameAnalytics::send(engine(), GameAnalytics::kGameLevelComplete);
    PrefStore& p = prefs();
    // Other modes get the sound and the analytics event above, but neither counter nor coins.
    if (p.getInt(SaveKeys::kMode) != kRaceMode) return;
    const char* counter = SaveKeys::unlockedLevels(kRaceMode);
    const int newest = p.getInt(counter);
    // Only the newest open level pays. With the counter at 3, finishing level 3 raises it to 4 and
    // adds 400 coins; finishing level 3 again then changes nothing.
    if (currentLevel() == newest) {
        // The saved counter is an int: at its end it stays rather than wrapping around.
        const int next = newest == INT_MAX ? newest : newest + 1;
        p.setInt(counter, next);
        // The product is formed in long long and capped before the cast: from a next of 21474837
        // on, 100 coins per level no longer fit an int.
        CoinBalance::add(
            p, engine().log(),
            static_cast<int>(std::min<long long>(1LL * next * kCoinsPerLevel, INT_MAX)));
    }
    engine().log().error(std::to_string(p.getInt(counter)));
}

void gearshiftgameplay::OnGameFail() {
    adspanel->setActive(true);
    showrectangletopleft();
    SoundManager::_SoundManager->playLevelFailedSound();
    GameAnalytics::send(engine(), GameAnalytics::kGameLevelFail);
}

void gearshiftgameplay::OnNextLevel() {
    click();
    GameAnalytics::send(engine(), GameAnalytics::kGameNextLevel);
    loadingpanel->setActive(true);
    if (prefs().getInt(SaveKeys::kMode) != kRaceMode) return;
    const long long lvl = currentLevel();
    // With six start markers, level 5 is the last and leads home. The size is made signed before
    // the subtraction, so an empty list gives -1 and also leads home instead of wrapping to a huge
    // number.
    if (lvl >= static_cast<long long>(PlayerStartposition.size()) - 1) {
        OnHome();
        return;
    }
    // Saved before the reload, because the fresh race scene reads its level from here.
    prefs().setInt(SaveKeys::selectedLevel(kRaceMode), static_cast<int>(lvl + 1));
    load(Loadinggamerestart());
}

void gearshiftgameplay::OnHome() {
    click();
    GameAnalytics::send(engine(), GameAnalytics::kGameLevelHome);
    loadingpanel->setActive(true);
    load(Loadinggame());
}

void gearshiftgameplay::restartt() {
    loadingpanel->setActive(true);
    load(Loadinggamerestart());
}

// Takes the routine by value and keeps it only when no bar is running; otherwise it is dropped and
// the running one carries on.
void gearshiftgameplay::load(Routine bar) {
    // One bar at a time: a second press while it runs would load a scene twice.
    if (loading_.finished()) loading_ = startRoutine(std::move(bar));
}

// ---- loading ----------------------------------------------------------------------------

Routine gearshiftgameplay::Loadinggame() {
    return loading(&gearshiftgameplay::UpdateSlider);
}

Routine gearshiftgameplay::Loadinggamerestart() {
    return loading(&gearshiftgameplay::UpdateSlider1);
}

// Shared by both loading routines; the member pointer decides which scene follows. The counter
// takes 101 steps, 0 to 100, each after a wait, and whole numbers this small are exact in a float,
// so the last call gets exactly 100.
Routine gearshiftgameplay::loading(Progress progress) {
    slider->setValue(0.0f);
    SoundManager::_SoundManager->playLoadingSounds();
    for (float v = 0.0f; v <= 100.0f; v += 1.0f) {
        co_await WaitSeconds{LoadingBar::kStepWait};
        (this->*progress)(v);
    }
}

void gearshiftgameplay::UpdateSlider(float value) {
    // A true result from step is the signal to change scene; until then the call only advances the
    // display.
    if (LoadingBar::step(*slider, *percentage_txt, value))
        engine().loadSceneAsync(SceneTable::kMainMenu);
}

void gearshiftgameplay::UpdateSlider1(float value) {
    if (LoadingBar::step(*slider, *percentage_txt, value))
        engine().loadSceneAsync(SceneTable::kRace);
}

// ---- pause, nitro, links ----------------------------------------------------------------

void gearshiftgameplay::pauseing() {
    showrectangletopleft();
    pause->setActive(true);
    // Pausing freezes the two bodies and leaves the time scale alone, so waits such as the one in
    // noss keep counting.
    setBusesKinematic(true);
}

void gearshiftgameplay::rsume() {
    hiderectangletopleft();
    pause->setActive(false);
    // Restores normal speed whatever it was before; pauseing does not change it, so this matters
    // only when something else did.
    engine().time().setTimeScale(1.0);
    setBusesKinematic(false);
}

void gearshiftgameplay::showrectangletopleft() {
    AdsManager::instance->showAdMobBannerTopLeft();
    AdsManager::instance->showAdMobRectangleBannerBottomLeft();
}

void gearshiftgameplay::hiderectangletopleft() {
    AdsManager::instance->hideAdmobTopLeftBanner();
    AdsManager::instance->hideAdmobBottomLeftBanner();
}

void gearshiftgameplay::nospress() {
    startRoutine(noss());
}

Routine gearshiftgameplay::noss() {
    controllerOf(playerBus()).setSpeed(kNitroSpeed);
    // Compares two constants, not the measured speed: 250 is above 200, so the effect plays.
    // Lowering kNitroSpeed to 200 or less would silence it.
    if (kNitroSpeed > kNitroEffectAbove) playerSpeedEffect().play();
    co_await WaitSeconds{kNitroSeconds};
    playerSpeedEffect().stop();
    // The bus ends at this fixed speed, whatever it was doing before the press.
    controllerOf(playerBus()).setSpeed(kAfterNitroSpeed);
}

void gearshiftgameplay::toopenlink(const std::string& url) {
    click();
    engine().requireSystem<OsServices>().openUrl(url);
}

}  // namespace bl
