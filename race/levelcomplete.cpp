/*
 * Turns the trigger contacts of a race bus into race events. Each entry or exit starts a coroutine
 * that compares the tags of the bus and the other object and runs the steps that match. Whichever
 * bus reaches the finish first freezes both and untags the zone, so a later arrival decides
 * nothing. Contacts with traffic cars leave behind a count and a speed limit, which the physics
 * step and the after-frame pass use to hold back the bus's velocity.
 */
#include "race/levelcomplete.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/VehicleController.h"
#include "race/gearshiftgameplay.h"
#include "shell/SaveKeys.h"
#include "shell/SoundManager.h"

namespace bl {

namespace {

// Needs the race manager's first frame to have run, since that is where gsgp is set.
gearshiftgameplay& race() {
    return *gearshiftgameplay::gsgp;
}

}  // namespace

VehicleController& levelcomplete::controller() const {
    auto* c = gameObject().getComponent<VehicleController>();
    if (!c) throw std::runtime_error("bus '" + gameObject().name() + "' has no vehicle controller");
    return *c;
}

ParticleSystem& levelcomplete::speedEffect() const {
    return *CheckedAccess::at(race().speedparticle, engine().prefs().getInt(SaveKeys::kCurrentBus),
                              "speedparticle");
}

// Gives null for an object without children, and the callers then skip the mark.
GameObject* levelcomplete::firstChild(Collider& c) {
    GameObject& car = c.gameObject();
    return car.childCount() > 0 ? &car.child(0) : nullptr;
}

// False once the other object is gone, so entered and left can keep asking after a wait.
bool levelcomplete::is(const Ref<Collider>& other, const char* otherTag,
                       const char* thisTag) const {
    return other && other->gameObject().compareTag(otherTag) && gameObject().compareTag(thisTag);
}

void levelcomplete::stopBoth() {
    race().setBusesKinematic(true);
}

// ---- entries ----------------------------------------------------------------------------

void levelcomplete::onTriggerEnter(Collider& other) {
    startRoutine(entered(Ref<Collider>(other)));
}

Routine levelcomplete::entered(Ref<Collider> other) {
    // The tags are read afresh on each line. playerFinished untags the zone before it waits, so
    // the next check cannot also treat the same contact as a finish.
    if (is(other, "Complete", "Player")) co_await startRoutine(playerFinished(other));
    if (is(other, "Complete", "Finish")) opponentFinished(*other);
    if (is(other, "C", "Player")) {
        SoundManager::_SoundManager->playcheckpointSound();
        // Deactivated so that the checkpoint counts once.
        other->gameObject().setActive(false);
    }
    if (is(other, "A", "Player")) co_await startRoutine(boost(other));
    if (is(other, "Car", "Finish")) co_await startRoutine(opponentMeetsCar(other));
    if (is(other, "Car", "Player")) playerMeetsCar(*other);
}

Routine levelcomplete::playerFinished(Ref<Collider> zone) {
    speedEffect().stop();
    stopBoth();
    // Has to come before the wait below: an opponent reaching the zone during those 3 seconds
    // would otherwise open the fail panel.
    zone->gameObject().setTag("Untagged");
    race().OnGameComplete();
    // OnGameComplete may raise the unlock counter but not the selected level, so this still names
    // the level just raced.
    const int lvl = race().currentLevel();
    GameObject& confetti = *CheckedAccess::at(race().CONFETTIPARTICLE, lvl, "CONFETTIPARTICLE");
    confetti.setActive(true);
    co_await WaitSeconds{kPanelSeconds};
    confetti.setActive(false);
    race().showrectangletopleft();
    race().adspanel->setActive(true);
    race().completepanel->setActive(true);
}

// There is no wait in here, so the zone can be untagged last without a second finish slipping in.
void levelcomplete::opponentFinished(Collider& zone) {
    stopBoth();
    race().showrectangletopleft();
    race().adspanel->setActive(true);
    race().failpanel->setActive(true);
    zone.gameObject().setTag("Untagged");
}

Routine levelcomplete::boost(Ref<Collider> pickup) {
    SoundManager::_SoundManager->playcheckpointSound();
    pickup->gameObject().setActive(false);
    VehicleController& c = controller();
    // From the seeded source, so a replayed race boosts the same.
    const int pick = engine().random().range(0, static_cast<int>(speed.size()));
    // The higher limit stays after the wait; only the effect ends. Pickups add up: 60 and then 20
    // leave maxspeed 80 higher.
    c.maxspeed += static_cast<float>(CheckedAccess::at(speed, pick, "speed"));
    if (c.speed() > kEffectAbove) speedEffect().play();
    co_await WaitSeconds{kBoostSeconds};
    speedEffect().stop();
}

// Shows the car's first child; left hides it again one second after the bus has moved off.
Routine levelcomplete::opponentMeetsCar(Ref<Collider> car) {
    if (GameObject* mark = firstChild(*car)) mark->setActive(true);
    co_await NextFrame{};
}

void levelcomplete::playerMeetsCar(Collider& car) {
    auto* box = car.gameObject().getComponent<BoxCollider>();
    if (!box) return;
    // Only the change from trigger to solid is counted, so meeting a car that is already solid
    // leaves the count and the limits as they are.
    if (box->isTrigger()) {
        // The bus is already inside the car when it turns solid: remember how fast it went so
        // the push out cannot throw it faster or higher than it came.
        const Rigidbody& body = controller().body();
        contactSpeed_ = glm::length(body.velocity());
        // A bus that is falling, say at -3, gets a limit of 0: the contact may not lift it at all.
        contactRise_ = std::max(0.0f, body.velocity().y);
        ++solidContacts_;
    }
    box->setTrigger(false);
}

// ---- exits ------------------------------------------------------------------------------

void levelcomplete::onTriggerExit(Collider& other) {
    startRoutine(left(Ref<Collider>(other)));
}

Routine levelcomplete::left(Ref<Collider> other) {
    if (is(other, "Car", "Finish")) {
        co_await WaitSeconds{kCarSeconds};
        // The car may have been removed during the wait.
        if (!other) co_return;
        if (GameObject* mark = firstChild(*other)) mark->setActive(false);
    }
    if (is(other, "Car", "Player")) {
        // Lowered at once, before the wait, so cushioning ends with the contact. The floor of 0
        // covers exits whose entry was not counted.
        solidContacts_ = std::max(0, solidContacts_ - 1);
        co_await WaitSeconds{kCarSeconds};
        if (!other) co_return;
        // Back to a trigger after a second, so the next contact is captured and counted anew.
        if (auto* box = other->gameObject().getComponent<BoxCollider>()) box->setTrigger(true);
    }
}

// ---- every step -------------------------------------------------------------------------

void levelcomplete::everyPhysicsStep() {
    if (solidContacts_ > 0) cushion();
}

void levelcomplete::cushion() {
    Rigidbody& body = controller().body();
    // A frozen bus, paused or finished, has no push to correct.
    if (body.isKinematic()) return;
    glm::vec3 v = body.velocity();
    // The rise is limited first, so the length below is taken from the corrected vector.
    v.y = std::min(v.y, contactRise_);
    const float s = glm::length(v);
    // Scales the whole vector and so keeps its direction: a bus that came at 20 and is pushed to
    // 25 is multiplied by 0.8.
    if (s > contactSpeed_ && s > 0.0f) v *= contactSpeed_ / s;
    body.setVelocity(v);
}

void levelcomplete::afterEveryFrame() {
    // Also after the frame's steps: the push out of the step just run is checked at once.
    if (solidContacts_ > 0) cushion();
    ParticleSystem& effect = speedEffect();
    if (controller().speed() > kEffectAbove) {
        // Started once, not again every frame: a fresh start would burst anew each frame.
        if (!effect.isEmitting()) effect.play();
    } else {
        effect.stop();
    }
}

}  // namespace bl
