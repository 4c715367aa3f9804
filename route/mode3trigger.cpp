/*
 * Runs the school course zones. An entry starts a routine that tests the zone's tag and whether
 * the body is the player's, then follows the spot or the checkpoint path. Checkpoints add to a
 * count shared by all zones, and the last one ends the course. Both paths finish through complete,
 * which reports the win before it removes the bus, camera and course.
 */
#include "route/mode3trigger.h"

#include "level/GameplayScript.h"
#include "level/destroyme.h"
#include "level/playercontrol.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "route/ZoneBus.h"
#include "shell/SoundManager.h"

namespace bl {

void mode3trigger::onActivate() {
    // The count is shared, so activating any one zone sets it back to zero for the whole course.
    // Zones should therefore not be activated again while a course is being driven.
    count = 0;
}

void mode3trigger::onTriggerEnter(Collider& other) {
    // The routine runs on after this call, so it holds the body through a Ref and not through the
    // plain reference.
    startRoutine(zone(Ref<Collider>(other)));
}

bool mode3trigger::entered(const Ref<Collider>& body, const char* tag) const {
    return gameObject().compareTag(tag) && ZoneBus::isPlayer(body.get());
}

Routine mode3trigger::zone(Ref<Collider> body) {
    if (entered(body, "BackToSpot")) {
        reachSpot();
        co_await WaitSeconds{kBackSettle};
        placeOnSpot();
        co_await WaitSeconds{kBackPlace};
        handBackOnSpot();
        co_await WaitSeconds{kCamera};
        complete("schooldriving");
    }
    if (entered(body, "w")) {
        // With ten passed, the next entry makes the count 11, fails the test below and goes on to
        // the ending. With nine passed it becomes 10 and the zone just vanishes, so it cannot be
        // counted twice.
        count = count + 1;
        if (count < kCheckpoints) {
            gameObject().setActive(false);
            co_return;
        }
        lastCheckpoint();
        co_await WaitSeconds{kCamera};
        complete("schooldriving(Clone)");
    }
}

// ---- back to the spot -------------------------------------------------------------------

void mode3trigger::reachSpot() {
    GameObject& z = gameObject();
    // Untagged before any wait, so entries made while the ending plays match neither kind in zone.
    z.setTag("Untagged");
    if (auto* r = z.getComponent<MeshRenderer>()) r->setEnabled(false);
    if (GameObject* mark = z.findChild("plane colou f")) mark->setActive(false);
    SoundManager::_SoundManager->playendingSound();
    ZoneBus::show(*this, "Confetti", true);
    destroyme::dm->controlbutton->setActive(false);
}

void mode3trigger::placeOnSpot() {
    ZoneBus::placeOn(transform());
    ZoneBus::setFrozen(true);
    ZoneBus::setControl(false);
}

void mode3trigger::handBackOnSpot() {
    // Drivable again while the on-screen controls stay hidden.
    ZoneBus::setControl(true);
    ZoneBus::setFrozen(false);
    ZoneBus::show(*this, "Camerawash", true);
}

// ---- the last checkpoint ----------------------------------------------------------------

void mode3trigger::lastCheckpoint() {
    GameObject& z = gameObject();
    z.setTag("Untagged");
    if (auto* r = z.getComponent<MeshRenderer>()) r->setEnabled(false);
    SoundManager::_SoundManager->playendingSound();
    ZoneBus::show(*this, "Confetti", true);
    destroyme::dm->controlbutton->setActive(false);
    // The bus is placed on entry here, without the settling time that the spot path allows first.
    ZoneBus::placeOn(transform());
    // Frozen and released at once: the bus stands where it was put, without control.
    ZoneBus::setFrozen(true);
    ZoneBus::setControl(false);
    ZoneBus::setFrozen(false);
    ZoneBus::show(*this, "Camerawash", true);
}

void mode3trigger::complete(const char* course) {
    ZoneBus::show(*this, "Camerawash", false);
    GameplayScript::gps->OnGameComplete();
    for (const char* name : {"bus1(Clone)", "RCCCamera", course})
        playercontrol::destroyNamed(engine(), name);
    // Comes last because switching the zone off also ends the routine that is running this.
    gameObject().setActive(false);
}

}  // namespace bl
