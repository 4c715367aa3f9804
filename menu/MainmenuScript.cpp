/*
 * Runs the main menu: its panels and settings, the garage, and the choice of mode and level up to
 * loading the gameplay scene. The handlers switch panels and write choices to the saved
 * preferences, which later steps read back: the mode saved by `selectmode` picks the level
 * buttons, the key of the chosen level and the scene that `UpdateSlider` loads. In the garage
 * `currentcar` is the browsed bus, while `garag` and `a` tell `everyPhysicsStep` whether the
 * camera still has to glide. Choosing a level ends in a routine that fills the loading bar before
 * the scene load starts.
 */
#include "menu/MainmenuScript.h"

#include "menu/LevelButton.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "monetization/AdsManager.h"
#include "monetization/GameAnalytics.h"
#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/os/OsServices.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehiclePackage.h"
#include "shell/BoardingButtons.h"
#include "shell/CoinBalance.h"
#include "shell/LoadingBar.h"
#include "shell/SaveKeys.h"
#include "shell/SceneTable.h"
#include "shell/SoundManager.h"

namespace bl {

namespace {

constexpr float kMenuMusicVolume = 0.57f;
// The share of the remaining way covered in one physics step: from 10 units away the first step
// moves 0.3, the next 0.291.
constexpr float kGlideFactor = 0.03f;
// Moving by a share of the rest only ever nears the target, so the glide counts as finished within
// this distance.
constexpr float kArrivedDistance = 2.0f;
constexpr float kBusMargin = 0.6f;
constexpr int kGarageBuses = 5;
constexpr int kCustomizationViews = 5;
// The saved control choice is an index into this table, so reordering it would change what stored
// values mean.
constexpr MobileControllerType kControllerTypes[] = {MobileControllerType::TouchButtons,
                                                     MobileControllerType::Gyro,
                                                     MobileControllerType::SteeringWheel};
constexpr std::size_t kButtonLayouts = 2;  // standard, alternative

}  // namespace

int MainmenuScript::browsedBus(const PrefStore& prefs) {
    const std::optional<int>& browsed = browsed_;
    // Falls back to the saved bus until `browsed_` is set; from then on the last shown bus wins,
    // even if it was never selected.
    return browsed ? *browsed : prefs.getInt(SaveKeys::kCurrentBus);
}

PrefStore& MainmenuScript::prefs() const {
    return engine().prefs();
}

void MainmenuScript::show(const Ref<GameObject>& object, bool visible) {
    object->setActive(visible);
}

void MainmenuScript::showAll(const Objects& objects, bool visible) {
    for (const auto& o : objects) o->setActive(visible);
}

void MainmenuScript::click() {
    SoundManager::_SoundManager->playButtonClickSound();
}

void MainmenuScript::setCurrentcar(int index) {
    // Both must change together: the menu works with `currentcar`, while `browsedBus` answers from
    // `browsed_`.
    currentcar = index;
    browsed_ = index;
}

// ---- start-up ---------------------------------------------------------------------------

void MainmenuScript::onLoad() {
    browsed_ = currentcar;
    prefs().setInt(SaveKeys::kBoard, 1);
}

void MainmenuScript::onFirstFrame() {
    AdsManager::instance->hideAllAdmobBanners();
    AdsManager::instance->showAdMobBannerTopLeft();
    PrefStore& p = prefs();
    p.setInt(SaveKeys::unlockedLevels(0), 8);
    // A counter equal to the number of buttons makes `checklevellockunlock` show the whole mode as
    // played and clickable.
    p.setInt(SaveKeys::unlockedLevels(1), static_cast<int>(mode1level.size()));
    p.setInt(SaveKeys::unlockedLevels(2), static_cast<int>(mode2level.size()));
    p.setInt(SaveKeys::unlockedLevels(3), static_cast<int>(mode3level.size()));
    GameAnalytics::send(engine(), GameAnalytics::kGameInMainMenu);
    boarding();
    mainmenu = this;
    // While the flag is 0 the player gets the starting coins and owns the starting bus. The flag
    // is set in the same branch, so the gift is not repeated on the next start.
    if (p.getInt(SaveKeys::kFirstTime) != 0) {
        show(Mainmenu, true);
    } else {
        show(Daily_Reward, true);
        show(load, true);
        CoinBalance::add(p, engine().log(), kFirstRunCoins);
        p.setInt(SaveKeys::kFirstTime, 1);
        p.setInt(SaveKeys::busOwned(currentcar), 1);
    }
    SoundManager::_SoundManager->playMainMenuSounds(kMenuMusicVolume);
    // Comes after the first-run gift, so the labels already include it.
    adcoin();
    // A stored choice the game never writes is an error line; the start-up goes on past it.
    engine().guard(this, "onFirstFrame", [&] { Control(p.getInt(SaveKeys::kControl)); });
    // Has a guard of its own, so a bad value for the first choice does not keep the second from
    // being applied.
    engine().guard(this, "onFirstFrame", [&] { Control2(p.getInt(SaveKeys::kControl2)); });
    // With 0 the glide aims at the garage view, not at a customization view left over from an
    // earlier visit.
    p.setInt(SaveKeys::kSpecOpen, 0);
    showVolumes();
}

void MainmenuScript::adcoin() {
    const std::string balance = std::to_string(prefs().getInt(SaveKeys::kCoin));
    for (auto& label : coins) label->setText(balance);
}

void MainmenuScript::boarding() {
    BoardingButtons::show(prefs().getInt(SaveKeys::kBoard), boarding_button, un_boarding_button);
}

void MainmenuScript::Control(int index) {
    click();
    // Both lookups come before the first change, so an index that fails a check leaves the vehicle
    // setting, the markers and the saved choice as they were.
    const MobileControllerType type =
        CheckedAccess::at(kControllerTypes, index, "controller types");
    GameObject& marker = *CheckedAccess::at(control, index, "control");
    VehiclePackage::of(engine()).settings().controllerType = type;
    showAll(control, false);
    show(marker, true);
    prefs().setInt(SaveKeys::kControl, index);
}

void MainmenuScript::Control2(int index) {
    click();
    // There is no table of values for this choice, so the index is checked against the number of
    // layouts: 0 and 1 pass, 2 does not.
    CheckedAccess::check(kButtonLayouts, index, "button layouts");
    GameObject& marker = *CheckedAccess::at(control1, index, "control1");
    showAll(control1, false);
    show(marker, true);
    prefs().setInt(SaveKeys::kControl2, index);
}

// ---- panels and settings ----------------------------------------------------------------

void MainmenuScript::tosetting() {
    showrectangletopleft();
    click();
    GameAnalytics::send(engine(), GameAnalytics::kSetting);
    show(Mainmenu, false);
    show(setting, true);
}

void MainmenuScript::exitsetting() {
    click();
    show(Mainmenu, true);
    show(setting, false);
    hiderectangletopleft();
}

void MainmenuScript::toexit() {
    showrectangletopleft();
    click();
    show(Mainmenu, false);
    show(exit, true);
}

void MainmenuScript::exitexit() {
    click();
    show(Mainmenu, true);
    show(exit, false);
    hiderectangletopleft();
}

void MainmenuScript::changemusic() {
    click();
    // The slider's value goes straight to the sound manager and is not saved here, unlike the two
    // volumes below.
    SoundManager::_SoundManager->playMainMenuSounds(musicvalue->value());
}

void MainmenuScript::changevolume() {
    // The call that follows takes no value, so the new volume has to be saved before it.
    prefs().setFloat(SaveKeys::kVol, volumevalue->value());
    SoundManager::_SoundManager->changeVolume();
}

void MainmenuScript::changesound() {
    prefs().setFloat(SaveKeys::kSfxVol, soundvalue->value());
    SoundManager::_SoundManager->sfxVolume();
}

// The sliders start where the saved volumes are, without writing them back.
void MainmenuScript::showVolumes() {
    // Full volume, 1.0, is shown while nothing has been saved yet.
    volumevalue->setValueWithoutNotify(prefs().getFloat(SaveKeys::kVol, 1.0f));
    soundvalue->setValueWithoutNotify(prefs().getFloat(SaveKeys::kSfxVol, 1.0f));
}

void MainmenuScript::toshare() {
    HostBridge& b = engine().requireSystem<OsServices>().bridge();
    // Builds an Android send intent with the store page as plain text and wraps it in a chooser,
    // so the player picks the app that receives it.
    const BridgeObject intent = b.newObject(HostBridge::kIntentClass);
    b.call(intent, "setAction", {b.getStatic(HostBridge::kIntentClass, "ACTION_SEND")});
    b.call(intent, "putExtra", {b.getStatic(HostBridge::kIntentClass, "EXTRA_TEXT"), storePageUrl});
    b.call(intent, "setType", {std::string("text/plain")});
    const BridgeValue activity = b.getStatic(HostBridge::kHostActivityClass, "currentActivity");
    const BridgeValue chooser =
        b.callStatic(HostBridge::kIntentClass, "createChooser", {intent, std::string("Share")});
    // The activity must have come back as an object; otherwise `std::get` throws and nothing is
    // started.
    b.call(std::get<BridgeObject>(activity), "startActivity", {chooser});
}

void MainmenuScript::toopenlink(const std::string& url) {
    click();
    engine().requireSystem<OsServices>().openUrl(url);
}

void MainmenuScript::quit() {
    engine().requireSystem<OsServices>().quitApp();
}

void MainmenuScript::onAppQuit() {}

void MainmenuScript::showbanner() {
    AdsManager::instance->showAdMobBannerTopRight();
    AdsManager::instance->showAdMobBannerBottomLeft();
}

void MainmenuScript::hidebanner() {
    AdsManager::instance->hideAdmobTopRightBanner();
    AdsManager::instance->hideAdmobBottomLeftBanner();
}

void MainmenuScript::showrectangletopleft() {
    // The corner used is the bottom left, and it is cleared by the same call that `hidebanner`
    // makes for that corner.
    AdsManager::instance->showAdMobRectangleBannerBottomLeft();
}

void MainmenuScript::hiderectangletopleft() {
    AdsManager::instance->hideAdmobBottomLeftBanner();
}

// ---- loading ----------------------------------------------------------------------------

void MainmenuScript::Loadinggame() {
    startRoutine(loadingRoutine());
}

Routine MainmenuScript::loadingRoutine() {
    slider->setValue(0.0f);
    // Both ends are included, so there are 101 steps, each after its own wait, and the last one
    // passes exactly 100.
    for (float v = 0.0f; v <= 100.0f; v += 1.0f) {
        co_await WaitSeconds{LoadingBar::kStepWait};
        UpdateSlider(v);
    }
}

void MainmenuScript::UpdateSlider(float value) {
    // The scene is looked up only when the bar reports that it is done, from the mode saved at
    // that moment.
    if (LoadingBar::step(*slider, *percentage_txt, value))
        engine().loadSceneAsync(SaveKeys::sceneForMode(prefs().getInt(SaveKeys::kMode)));
}

// ---- garage -----------------------------------------------------------------------------

void MainmenuScript::maintogarage() {
    click();
    show(Mainmenu, false);
    show(garage, true);
    // The camera is put at the start view first, so a glide begins from there and not from where
    // the camera was left.
    camera->transform().setPositionAndRotation(startcameraposition->transform().position(),
                                               startcameraposition->transform().rotation());
    show(Enviroment, true);
    show(buse, true);
    checkbuyornot();
    // Lets `everyPhysicsStep` move the camera; until this is set it returns at once.
    garag = true;
}

void MainmenuScript::garagetomain() {
    click();
    show(Mainmenu, true);
    show(garage, false);
}

void MainmenuScript::leftbus() {
    click();
    // Clearing `a` lets the glide head for the new bus and stops `DragCamera` from turning the
    // view until it arrives.
    a = false;
    const int count = static_cast<int>(buses.size());
    // Wraps round at the end: with 5 buses, index 4 is followed by 0.
    setCurrentcar(currentcar + 1 >= count ? 0 : currentcar + 1);
    checkbuyornot();
}

void MainmenuScript::rightbus() {
    click();
    a = false;
    const int count = static_cast<int>(buses.size());
    // Wraps round at the start: with 5 buses, index 0 is followed by 4.
    setCurrentcar(currentcar - 1 < 0 ? count - 1 : currentcar - 1);
    checkbuyornot();
}

void MainmenuScript::buybus() {
    click();
    PrefStore& p = prefs();
    const int coin = p.getInt(SaveKeys::kCoin);
    const int cost = CheckedAccess::at(busprice, currentcar, "busprice");
    // A balance equal to the price is enough. With too few coins nothing is written, and the
    // refresh below shows the same buttons again.
    if (coin >= cost) {
        p.setInt(SaveKeys::busOwned(currentcar), 1);
        CoinBalance::spend(p, engine().log(), cost);
        adcoin();
    }
    checkbuyornot();
}

void MainmenuScript::selectbus() {
    showbanner();
    click();
    // The index is stored under two keys; this one is what `browsedBus` falls back to.
    prefs().setInt(SaveKeys::kCurrentBus, currentcar);
    GameAnalytics::send(engine(), GameAnalytics::kSelectBus);
    prefs().setInt(SaveKeys::kSelectedPlayerCarIndex, currentcar);
    show(garage, false);
    show(mode, true);
}

void MainmenuScript::selectgearshift() {
    engine().loadSceneAsync(SceneTable::kRace);
}

void MainmenuScript::customization() {
    click();
    GameAnalytics::send(engine(), GameAnalytics::kCustomization);
    // A value other than 0 makes `everyPhysicsStep` take its target from the bus's customization
    // views, with the value as the index.
    prefs().setInt(SaveKeys::kSpecOpen, 1);
    show(customizationpanel, true);
    prefs().setInt(SaveKeys::kCurrentBus, currentcar);
    show(garage, false);
    a = false;
}

void MainmenuScript::backfromcustomization() {
    click();
    prefs().setInt(SaveKeys::kSpecOpen, 0);
    show(customizationpanel, false);
    show(garage, true);
    checkbuyornot();
}

void MainmenuScript::endcomingsoon() {
    show(comingsoon, false);
}

void MainmenuScript::checkbuyornot() {
    // An owned bus offers selection and customization, any other its price and the buy button.
    // Call this after each change of `currentcar` or of ownership, because the buttons do not
    // follow by themselves.
    if (prefs().getInt(SaveKeys::busOwned(currentcar)) == 1) {
        show(buy, false);
        show(select, true);
        show(price, false);
        show(customizationbutton, true);
    } else {
        show(buy, true);
        show(select, false);
        show(price, true);
        price->getComponentInChildren<Text>(true)->setText(
            std::to_string(CheckedAccess::at(busprice, currentcar, "busprice")));
        show(customizationbutton, false);
    }
}

MainmenuScript::Objects* MainmenuScript::customizationViews(int bus) {
    Objects* lists[kGarageBuses] = {
        &positioncameracustomizationbus1, &positioncameracustomizationbus2,
        &positioncameracustomizationbus3, &positioncameracustomizationbus4,
        &positioncameracustomizationbus5};
    // Null for a bus outside 0 to 4; `everyPhysicsStep` checks the same range before it uses the
    // result.
    return bus >= 0 && bus < kGarageBuses ? lists[bus] : nullptr;
}

// Each bus's box, with room for the camera's near plane around it.
std::vector<Bounds> MainmenuScript::busBoxes() const {
    std::vector<Bounds> boxes;
    for (const auto& b : buses) {
        Bounds box;
        for (MeshRenderer* r : b->getComponentsInChildren<MeshRenderer>())
            if (r->isActiveAndEnabled()) box.encapsulate(r->bounds());
        // A bus with no active renderer adds no box and so cannot block the camera. The margin
        // goes on both sides: a length of 10 becomes 11.2.
        if (!box.empty)
            boxes.push_back(Bounds::fromCenterSize(box.center(), box.size() + 2.0f * kBusMargin));
    }
    return boxes;
}

// A fraction of the way to `to`. When the orbit has left the camera behind or beside a bus, the
// straight way would cut through one: then the camera first rises above the roofs, crosses
// over them, and comes down once its way is clear. A view inside a bus (the driver's seat) is
// not in its own way.
glm::vec3 MainmenuScript::glideStep(const glm::vec3& from, const glm::vec3& to) const {
    const glm::vec3 way = to - from;
    const float length = glm::length(way);
    bool blocked = false;
    float over = 0.0f;
    for (const Bounds& box : busBoxes()) {
        // Takes the highest roof of all buses, not just of the one in the way, so a crossing at
        // this height clears the whole row.
        over = std::max(over, box.max.y + kBusMargin);
        // A zero length must be skipped as well, because the ray direction below divides by it.
        if (box.contains(to) || length <= 0.0f) continue;
        const auto hit = box.intersectRay(from, way / length);
        // The hit is a distance along the way, so a bus that lies beyond the target does not
        // block.
        blocked = blocked || (hit && *hit <= length);
    }
    glm::vec3 towards = to;
    // The aim is a margin above `over`, because a glide that only nears its aim would otherwise
    // never pass that height. A roof at 3.0 gives a box top of 3.6, `over` 4.2 and an aim of 4.8.
    if (blocked)
        towards = from.y < over ? glm::vec3(from.x, over + kBusMargin, from.z)
                                : glm::vec3(to.x, over + kBusMargin, to.z);
    return from + (towards - from) * kGlideFactor;
}

void MainmenuScript::everyPhysicsStep() {
    // Nothing to do once the glide has arrived or before the garage has been opened.
    if (a || !garag) return;
    Transform& cam = camera->transform();
    GameObject& garageView = *CheckedAccess::at(positioncamera, currentcar, "positioncamera");
    const glm::vec3 g = garageView.transform().position();
    if (glm::distance(cam.position(), g) <= kArrivedDistance) return;
    const int s = prefs().getInt(SaveKeys::kSpecOpen);
    // A bus or view number out of range leaves the camera where it is instead of failing in every
    // physics step.
    if (currentcar < 0 || currentcar >= kGarageBuses || s < 0 || s > kCustomizationViews) return;
    const Transform& target =
        s == 0 ? garageView.transform()
               : CheckedAccess::at(*customizationViews(currentcar), s, "customization views")
                     ->transform();
    const glm::vec3 p = glideStep(cam.position(), target.position());
    const glm::quat from = cam.rotation();
    glm::quat to = target.rotation();
    if (glm::dot(from, to) < 0.0f) to = -to;  // the short way round
    // Uses the same share as the position, so turn and movement keep pace. The blend of two
    // rotations is shorter than unit length and must be normalized to be a rotation again.
    const glm::quat q = glm::normalize(from + (to - from) * kGlideFactor);
    cam.setPositionAndRotation(p, q);
    // Arrival hands the camera over to `DragCamera`; later steps return at the top until a handler
    // clears `a`.
    if (glm::distance(cam.position(), g) < kArrivedDistance) a = true;
}

// ---- mode and level selection -----------------------------------------------------------

const MainmenuScript::Objects& MainmenuScript::levelButtons(int m) const {
    // The saved mode number is the index here, so the order of the lists must match the mode
    // numbers.
    const Objects* lists[] = {&modelevel, &mode1level, &mode2level, &mode3level};
    return *CheckedAccess::at(lists, m, "level buttons of the game modes");
}

void MainmenuScript::selectmode(int index) {
    click();
    GameAnalytics::send(engine(), GameAnalytics::kSelectMode);
    // Saved before the panels change, because `checklevellockunlock` takes no mode and reads it
    // back from here.
    prefs().setInt(SaveKeys::kMode, index);
    showAll(levelspanel, false);
    show(CheckedAccess::at(levelspanel, prefs().getInt(SaveKeys::kMode), "levelspanel"), true);
    checklevellockunlock();
    show(mode, false);
}

void MainmenuScript::exitmode() {
    click();
    show(mode, false);
    show(garage, true);
    show(Enviroment, true);
    show(buse, true);
    checkbuyornot();
    garag = true;
    // Takes down the two banners that `selectbus` put up on the way to the mode panel.
    hidebanner();
}

void MainmenuScript::selectlevel(int index) {
    SoundManager::_SoundManager->playLoadingSounds();
    click();
    show(Enviroment, false);
    show(buse, false);
    GameAnalytics::send(engine(), GameAnalytics::kSelectLevel);
    const int m = prefs().getInt(SaveKeys::kMode);
    // No level key for a mode the game does not have: an error line, and the load goes on.
    engine().guard(this, "selectlevel", [&] { prefs().setInt(SaveKeys::selectedLevel(m), index); });
    show(loading, true);
    // Comes last because the routine finds its scene through the saved mode, and the level must be
    // stored before that scene loads.
    Loadinggame();
}

void MainmenuScript::checklevellockunlock() {
    const int m = prefs().getInt(SaveKeys::kMode);
    // A mode without level buttons is an error line; the panel flow around this goes on.
    const Objects* buttons = nullptr;
    // A failed lookup leaves `buttons` null, which the check below turns into an early return.
    engine().guard(this, "checklevellockunlock", [&] { buttons = &levelButtons(m); });
    if (!buttons) return;
    const char* counter = SaveKeys::unlockedLevels(m);
    for (std::size_t i = 0; i < buttons->size(); ++i) {
        GameObject& button = *(*buttons)[i];
        const int level = static_cast<int>(i);
        const int n = prefs().getInt(counter);
        // The counter splits the buttons by index: with 8, buttons 0 to 7 are played, button 8 is
        // next and those from 9 on are locked.
        if (level < n) {
            LevelButton::showPlayed(button);
        } else if (level == prefs().getInt(counter)) {
            LevelButton::showNext(button);
        } else {
            LevelButton::showLocked(button);
        }
    }
}

void MainmenuScript::exitlevel() {
    click();
    // Hides the panels of all modes, so it need not know which one was open; the saved mode stays
    // until another is chosen.
    showAll(levelspanel, false);
    show(mode, true);
}

}  // namespace bl
