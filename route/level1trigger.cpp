/*
 * Decides what happens when something enters a stop, and supplies the steps that stop sequences
 * are built from. The saved mode picks a table, the saved level picks its row, and the stop's own
 * tag picks the coroutine to start. Those sequences share helpers that close the stop, hold and
 * release the bus, work its door and end the level. Cosmetic steps run under a guard so that one
 * missing part does not break the sequence, while the bus's body and controller are required and
 * throw.
 */
#include "route/level1trigger.h"

#include <stdexcept>

#include "level/destroyme.h"
#include "level/playercontrol.h"
#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"
#include "route/StopScene.h"
#include "shell/SaveKeys.h"

namespace bl {

// ---- dispatch ---------------------------------------------------------------------------

const std::vector<level1trigger::Row>& level1trigger::routeStops() {
    using t = level1trigger;
    // The position of a row is the level number, so rows may not be reordered: level 0 has the
    // five washing stops, level 1 one pick-up. A null second entry accepts whatever enters.
    static const std::vector<Row> kStops{
        {{"CarWash", nullptr, &t::carWash},
         {"CarWashEnd", nullptr, &t::carWashEnd},
         {"w", "mud", &t::washMud},
         {"m", "bubble", &t::foamOn},
         {"n", "bubble", &t::foamOff}},
        {{"PassengerPick", nullptr, &t::pickUp}},
        {{"door", "Player", &t::greetingDoor},
         {"door1", "Player", &t::greetingDoor1},
         {"DropPoint", nullptr, &t::dropPoint}},
        {{"FuelRefill", nullptr, &t::fuelRefill}},
        {{"BackToSpot", nullptr, &t::backToSpot}},
        {{"FirstPick", nullptr, &t::firstPickUp}},
        {{"AirFill", nullptr, &t::airFill}},
        {{"SeconedPick", nullptr, &t::secondPickUp}},
        {{"ThirdPick", nullptr, &t::thirdPickUp}},
        {{"PassengerDrop", nullptr, &t::dropOff}},
    };
    return kStops;
}

const std::vector<level1trigger::Row>& level1trigger::raceStops() {
    using t = level1trigger;
    // Race levels 0 to 4 in order, reusing the route's coroutines.
    static const std::vector<Row> kStops{
        {{"PassengerPick", nullptr, &t::pickUp}},  {{"PassengerDrop", nullptr, &t::dropOff}},
        {{"BackToSpot", nullptr, &t::backToSpot}}, {{"FuelRefill", nullptr, &t::fuelRefill}},
        {{"AirFill", nullptr, &t::airFill}},
    };
    return kStops;
}

void level1trigger::onTriggerEnter(Collider& other) {
    // The coroutine gets a Ref rather than the bare reference, because it can outlast the
    // collider. A null result starts nothing.
    if (Steps steps = dispatch(other)) startRoutine((this->*steps)(Ref<Collider>(other)));
}

level1trigger::Steps level1trigger::dispatch(const Collider& other) const {
    PrefStore& prefs = engine().prefs();
    const int mode = prefs.getInt(SaveKeys::kMode);
    if (mode != kRouteMode && mode != kRaceMode) return nullptr;
    const int level = prefs.getInt(SaveKeys::selectedLevel(mode));
    if (mode == kRouteMode && level == kGreetingLevel) engine().log().error("level9playing");
    const std::vector<Row>& table = mode == kRaceMode ? raceStops() : routeStops();
    // A level beyond the table simply has no stops: the ten route rows serve levels 0 to 9, so
    // level 10 ends here without an error.
    if (!CheckedAccess::contains(table.size(), level)) return nullptr;
    for (const Stop& s : CheckedAccess::at(table, level, "stops")) {
        if (!gameObject().compareTag(s.tag)) continue;
        // A matching tag with the wrong body does not end the search; later entries of the row are
        // still tried.
        if (!s.body || taggedBody(other, s.body)) return s.steps;
    }
    return nullptr;
}

// Returns the object that carries the tag, which may be the body's object rather than the one that
// was hit.
GameObject* level1trigger::taggedBody(const Collider& other, const char* tag) {
    if (other.gameObject().compareTag(tag)) return &other.gameObject();
    // The bus's box may sit on an untagged child; the body it moves with carries the tag.
    const Rigidbody* body = other.attachedRigidbody();
    if (body && body->gameObject().compareTag(tag)) return &body->gameObject();
    return nullptr;
}

// ---- shared steps -----------------------------------------------------------------------

void level1trigger::markStopped() {
    // Comes first, so another collider of the same bus finds no matching entry and cannot start
    // the sequence twice.
    gameObject().setTag(kUntagged);
    // Marker and plane are separate steps, so a stop without one still hides the other.
    step([&] {
        auto* marker = gameObject().getComponent<MeshRenderer>();
        if (!marker) throw std::runtime_error("stop '" + gameObject().name() + "' has no marker");
        marker->setEnabled(false);
    });
    step([&] {
        GameObject* plane = gameObject().findChild("plane colou f");
        if (!plane)
            throw std::runtime_error("stop '" + gameObject().name() +
                                     "' has no child 'plane colou f'");
        plane->setActive(false);
    });
}

void level1trigger::stopArrival() {
    markStopped();
    setControls(false);
}

// Puts the bus exactly on the stop and holds it there. It is frozen after the move and loses
// control as well, so neither physics nor the player can shift it until busRelease.
void level1trigger::busSnap() {
    GameObject& bus = playerBus();
    bus.transform().setPosition(transform().position());
    bus.transform().setRotation(transform().rotation());
    busBody().setKinematic(true);
    busController().canControl = false;
}

// Undoes the hold of busSnap and shows the instruction panel. It does not bring back the controls
// that stopArrival hid; that takes a separate setControls call.
void level1trigger::busRelease() {
    busController().canControl = true;
    busBody().setKinematic(false);
    setInstruction(true);
}

void level1trigger::doorOpen() {
    step([&] {
        Animator& a = doorAnimator();
        // doorRest leaves the animator disabled, so it is enabled before the clip is asked for.
        a.setEnabled(true);
        a.play("dooropen");
    });
}

void level1trigger::doorClose() {
    step([&] {
        Animator& a = doorAnimator();
        a.setEnabled(true);
        a.play("doorclose");
    });
}

void level1trigger::doorRest() {
    step([&] { doorAnimator().setEnabled(false); });
}

// Completion runs while the bus and camera still exist; only then are those two and the object
// named by the caller destroyed.
void level1trigger::levelFinish(const char* object) {
    StopScene::complete();
    for (const char* name : {"bus1(Clone)", "RCCCamera", object})
        playercontrol::destroyNamed(engine(), name);
}

// ---- what the stops reach ---------------------------------------------------------------

destroyme& level1trigger::manager() const {
    return *destroyme::dm;
}

GameObject& level1trigger::playerBus() const {
    return StopScene::playerBus();
}

GameObject& level1trigger::busChild(const std::string& name) const {
    GameObject& bus = playerBus();
    GameObject* c = bus.findChild(name);
    if (!c) throw std::runtime_error("bus '" + bus.name() + "' has no child '" + name + "'");
    return *c;
}

Rigidbody& level1trigger::busBody() const {
    GameObject& bus = playerBus();
    auto* body = bus.getComponent<Rigidbody>();
    if (!body) throw std::runtime_error("bus '" + bus.name() + "' has no rigid body");
    return *body;
}

VehicleController& level1trigger::busController() const {
    GameObject& bus = playerBus();
    auto* c = bus.getComponent<VehicleController>();
    if (!c) throw std::runtime_error("bus '" + bus.name() + "' has no vehicle controller");
    return *c;
}

Animator& level1trigger::animatorOf(GameObject& object) const {
    auto* a = object.getComponent<Animator>();
    if (!a) throw std::runtime_error("'" + object.name() + "' has no animator");
    return *a;
}

Animator& level1trigger::doorAnimator() const {
    GameObject& bus = playerBus();
    if (bus.childCount() == 0) throw std::runtime_error("bus '" + bus.name() + "' has no door");
    // The door is sought under the bus's first child, so the order of the bus's children matters.
    GameObject* d = bus.child(0).findChild("Door");
    if (!d) throw std::runtime_error("bus '" + bus.name() + "' has no door");
    return animatorOf(*d);
}

// The returned reference is meant to be changed. When the renderer has no copy of its own this is
// the shared material, and a change then shows on everything that uses it.
Material& level1trigger::bodyMaterial() const {
    destroyme& m = manager();
    GameObject& part = *CheckedAccess::at(m.busbodypart, m.currentBus(), "busbodypart");
    auto* r = part.getComponent<MeshRenderer>();
    if (!r || !r->sharedMaterial())
        throw std::runtime_error("body part '" + part.name() + "' has no material");
    // The dirty look is the bus's own copy: that copy is what must come clean.
    return r->hasOwnMaterial() ? r->material() : *r->sharedMaterial();
}

// Runs one piece of work under the engine's guard, so what throws inside costs that piece and not
// the rest of the sequence.
void level1trigger::step(const std::function<void()>& fn) {
    engine().guard(this, "level1trigger", fn);
}

void level1trigger::show(const std::string& child) {
    // busChild throws for an unknown name, so it is called inside the guarded step.
    step([&] { busChild(child).setActive(true); });
}

void level1trigger::hide(const std::string& child) {
    step([&] { busChild(child).setActive(false); });
}

void level1trigger::setInstruction(bool on) {
    // Does nothing when the scene has no instruction panel.
    if (GameObject* panel = StopScene::instruction()) panel->setActive(on);
}

void level1trigger::setControls(bool on) {
    StopScene::controls().setActive(on);
}

}  // namespace bl
