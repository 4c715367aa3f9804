/*
 * Starts a level for the saved mode and then serves its pause, music, horn and loading controls.
 * onFirstFrame() publishes the object through `dm`, and startMode() runs an intro routine, places
 * the bus and dresses it. It leans on GameplayScript::gps for spawn points and cameras, so that
 * must be set first. Restart and home set a flag and start the loading routine, whose last step
 * reads the flag to choose the scene.
 */
#include "level/destroyme.h"

#include <stdexcept>
#include <string>

#include "level/GameplayScript.h"
#include "menu/MainmenuScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "shell/LoadingBar.h"
#include "shell/SaveKeys.h"
#include "shell/SceneTable.h"
#include "shell/SoundManager.h"

namespace bl {

namespace {

constexpr int kRouteMode = 0, kParkingMode = 1, kSchoolMode = 2, kRaceMode = 3;

// Route levels whose passengers are already on board when the level starts.
bool passengersAboard(int level) {
    // Levels 0, 1 and 4, like any unknown number, start without them.
    switch (level) {
        case 2:
        case 3:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            return true;
        default:
            return false;
    }
}

}  // namespace

PrefStore& destroyme::prefs() const {
    return Behaviour::engine().prefs();
}

void destroyme::click() {
    SoundManager::_SoundManager->playButtonClickSound();
}

// Comes from the menu's browsedBus() and is used for placing the bus and its top speed; the
// dressing, wash camera, passengers and horn go by currentBus() instead.
int destroyme::selectedBus() const {
    return MainmenuScript::browsedBus(prefs());
}

int destroyme::currentBus() const {
    return prefs().getInt(SaveKeys::kCurrentBus);
}

GameObject& destroyme::selectedBusObject() {
    return *CheckedAccess::at(bus, selectedBus(), "bus");
}

GameObject& destroyme::currentBusObject() {
    return *CheckedAccess::at(bus, currentBus(), "bus");
}

// Throws rather than returning null, with both names in the message, so a guarded caller reports
// what is missing.
GameObject& destroyme::busChild(const char* name) {
    GameObject& b = currentBusObject();
    GameObject* child = b.findChild(name);
    if (!child) throw std::runtime_error("bus '" + b.name() + "' has no child '" + name + "'");
    return *child;
}

VehicleController& destroyme::controllerOf(GameObject& b) {
    auto* c = b.getComponent<VehicleController>();
    if (!c) throw std::runtime_error("bus '" + b.name() + "' has no vehicle controller");
    return *c;
}

// ---- first frame ------------------------------------------------------------------------

void destroyme::onFirstFrame() {
    // Each step stands alone: a bad saved index is an error line and the others still run.
    Behaviour::engine().guard(this, "onFirstFrame",
                              [&] { controllerOf(selectedBusObject()).maxspeed = kMaxSpeed; });
    Behaviour::engine().guard(this, "onFirstFrame", [&] { ChangeMusic(kLevelMusic); });
    // Published after two guarded steps, so a failure in either does not stop it, and before the
    // mode check, so it is set even for a mode that is turned away.
    dm = this;
    const int m = prefs().getInt(SaveKeys::kMode);
    if (m < kRouteMode || m > kRaceMode) return;
    startMode(m);
}

void destroyme::startMode(int m) {
    auto step = [&](auto&& fn) { Behaviour::engine().guard(this, "onFirstFrame", fn); };
    if (m == kRouteMode) step([&] { startRoutine(startup()); });
    // The handle is kept in the parking and school modes but not in the route mode; the race mode
    // starts no intro here.
    if (m == kParkingMode) step([&] { startupmode1 = startRoutine(startup()); });
    if (m == kSchoolMode) step([&] { startupmode1 = startRoutine(thirmodestartup()); });
    for (const auto& icon : life) icon->setActive(m == kParkingMode);
    step([&] { xspeed->setActive(true); });
    step([&] { gearbox->setActive(m == kRaceMode); });
    // Forces automatic gears in the route mode; the other modes keep the setting they find.
    if (m == kRouteMode) VehiclePackage::of(Behaviour::engine()).settings().automaticGear = true;
    step([&] { placeBus(m); });
    const int level = prefs().getInt(SaveKeys::selectedLevel(kRouteMode));
    if (m == kRouteMode && level == 0) {
        step([&] { forfirstlevel(); });
    } else {
        step([&] { notforfirstlevel(); });
    }
    if (m == kRouteMode && passengersAboard(level)) step([&] { boardPassengers(); });
}

void destroyme::placeBus(int m) {
    GameObject& b = selectedBusObject();
    // Shown before the spawn lookup, so a bad saved level still leaves the bus visible, at the
    // place it already had.
    b.setActive(true);
    GameplayScript::Objects& spawns = GameplayScript::gps->spawnPoints(m);
    const int level = prefs().getInt(SaveKeys::selectedLevel(m));
    const Transform& spawn = CheckedAccess::at(spawns, level, "spawn points")->transform();
    b.transform().setPosition(spawn.position());
    b.transform().setRotation(spawn.rotation());
}

void destroyme::boardPassengers() {
    busChild("PASSENGER").setActive(true);
    busChild("PASSENGER1").setActive(true);
}

// ---- looks ------------------------------------------------------------------------------

void destroyme::notforfirstlevel() {
    GameObject& part = *CheckedAccess::at(busbodypart, currentBus(), "busbodypart");
    MeshRenderer* r = part.getComponent<MeshRenderer>();
    // Checked before anything is changed, as the writes below go through the material pointer.
    if (!r || !r->sharedMaterial())
        throw std::runtime_error("body part '" + part.name() + "' has no material");
    // The shared material: every object drawn with it turns clean too.
    Material& m = *r->sharedMaterial();
    m.setTexture("_DetailAlbedoMap", nullptr);
    m.setFloat("_Metallic", 1.0f);
    m.setFloat("_Glossiness", 1.0f);
    m.enableKeyword("_EMISSION");
    busChild("bubble").setActive(false);
    busChild("mudd").setActive(false);
}

// The counterpart of notforfirstlevel(): fills the detail map that one clears and shows the two
// children it hides.
void destroyme::forfirstlevel() {
    GameObject& part = *CheckedAccess::at(busbodypart, currentBus(), "busbodypart");
    MeshRenderer* r = part.getComponent<MeshRenderer>();
    if (!r) throw std::runtime_error("body part '" + part.name() + "' has no renderer");
    // Only this bus's own copy gets dirty.
    r->material().setTexture("_DetailAlbedoMap", roughtexture);
    busChild("bubble").setActive(true);
    busChild("mudd").setActive(true);
}

// ---- intros -----------------------------------------------------------------------------

void destroyme::followPlayerVehicle() {
    GameObject& rig = *GameplayScript::gps->rcccamera;
    rig.setActive(true);
    auto* camera = rig.getComponentInChildren<VehicleCamera>(true);
    if (!camera) throw std::runtime_error("'" + rig.name() + "' has no vehicle camera");
    // Follows the vehicle the package holds as the player's, not a bus looked up by a saved index.
    camera->target = VehiclePackage::of(Behaviour::engine()).playerVehicle();
}

void destroyme::washCamera(bool on) {
    // A bus without its wash camera is an error line; the intro still hands over the controls.
    Behaviour::engine().guard(this, "startup", [&] { busChild("Camerawash").setActive(on); });
}

// Hides the controls and shows the wash camera, then waits. The lines after the wait undo this and
// hand over to the vehicle camera, so a routine stopped early leaves that work to
// stopstartupcoroutinemode1().
Routine destroyme::startup() {
    controlbutton->setActive(false);
    startuptext->setActive(true);
    washCamera(true);
    co_await WaitSeconds{kIntroSeconds};
    washCamera(false);
    startuptext->setActive(false);
    controlbutton->setActive(true);
    followPlayerVehicle();
}

Routine destroyme::thirmodestartup() {
    controlbutton->setActive(false);
    startuptext->setActive(true);
    GameplayScript& gps = *GameplayScript::gps;
    gps.cameragameplay->setActive(true);
    gps.rcccamera->setActive(false);
    co_await WaitSeconds{kSchoolIntroSeconds};
    // Read through `gps` again, so nothing after the wait depends on the reference taken before
    // it.
    GameplayScript::gps->cameragameplay->setActive(false);
    followPlayerVehicle();
    startuptext->setActive(false);
    controlbutton->setActive(true);
}

// A stopped routine never gets past its wait, so this does the closing steps of both intros
// itself: wash camera off for one, gameplay camera off for the other.
void destroyme::stopstartupcoroutinemode1() {
    stopAllRoutines();
    washCamera(false);
    startuptext->setActive(false);
    controlbutton->setActive(true);
    followPlayerVehicle();
    GameplayScript::gps->cameragameplay->setActive(false);
}

// ---- buttons ----------------------------------------------------------------------------

void destroyme::pausepanel() {
    GameplayScript::gps->showrectangletopleft();
    map->setActive(false);
    click();
    pause->setActive(true);
}

// Undoes pausepanel(): the map returns, the pause panel closes and the rectangle is hidden.
void destroyme::resume() {
    map->setActive(true);
    click();
    pause->setActive(false);
    GameplayScript::gps->hiderectangletopleft();
}

void destroyme::restart() {
    map->setActive(false);
    click();
    // Set before the bar starts, because UpdateSlider() reads it when the bar is done.
    restart1 = true;
    loadingpanel->setActive(true);
    Loadinggame();
}

void destroyme::home() {
    map->setActive(false);
    click();
    home1 = true;
    loadingpanel->setActive(true);
    Loadinggame();
}

void destroyme::ChangeMusic(int track) {
    Music_Source->stop();
    // The old track is stopped by now, so silence needs no clip; a bad index below also ends in
    // silence.
    if (track == kSilence) return;
    Music_Source->setClip(CheckedAccess::at(MusicSound, track, "MusicSound"));
    Music_Source->play();
}

void destroyme::OpenMusicPannel() {
    click();
    // MusicOpen holds what the next press will do, not the present state: true opens the panel and
    // then flips to false.
    MusicPannel->setActive(MusicOpen);
    MusicOpen = !MusicOpen;
}

void destroyme::hornsound() {
    const int b = currentBus();
    ClipList* horns[] = {&bus1horn, &bus2horn, &bus3horn, &bus4horn};
    // Four lists serve buses 0 to 3; any other index skips the lookup and plays the clip the
    // source already has.
    if (CheckedAccess::contains(std::size(horns), b)) {
        const int chosen = prefs().getInt(SaveKeys::hornPlay(b));
        hornAudiosource->setClip(CheckedAccess::at(*horns[b], chosen, "horns of the bus"));
    }
    hornAudiosource->play();
}

void destroyme::speed(int value) {
    controllerOf(selectedBusObject()).maxspeed = static_cast<float>(value);
}

// ---- loading ----------------------------------------------------------------------------

void destroyme::Loadinggame() {
    // One bar at a time: a second press while it runs would load the next scene twice.
    if (!loading_.finished()) return;
    loading_ = startRoutine(loadingRoutine());
}

Routine destroyme::loadingRoutine() {
    SoundManager::_SoundManager->playLoadingSounds();
    slider->setValue(0.0f);
    // Both ends count: 0 to 100 in steps of 1 makes 101 waits and 101 updates, the last with 100.
    for (float v = 0.0f; v <= 100.0f; v += 1.0f) {
        co_await WaitSeconds{LoadingBar::kStepWait};
        UpdateSlider(v);
    }
}

void destroyme::UpdateSlider(float value) {
    // Until step() returns true nothing is loaded. `next` and `home1` both lead to the main menu.
    if (!LoadingBar::step(*slider, *percentage_txt, value)) return;
    if (next) Behaviour::engine().loadSceneAsync(SceneTable::kMainMenu);
    if (home1) Behaviour::engine().loadSceneAsync(SceneTable::kMainMenu);
    if (restart1) Behaviour::engine().loadSceneAsync(SceneTable::kGameplay);
}

}  // namespace bl
