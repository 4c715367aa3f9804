/*
 * Runs the parking zones: gate, parking spot and barrier. An entry starts a routine that checks
 * the tag and the player, then alternates short steps with waits, freezing and freeing the bus
 * through ZoneBus. Barriers share one count of lives, which also picks the warning clip. A
 * finished spot or a hit with no lives left reports the result first and then removes the level's
 * objects.
 */
#include "route/parkingtrigger.h"

#include <stdexcept>
#include <string>

#include "level/GameplayScript.h"
#include "level/destroyme.h"
#include "level/playercontrol.h"
#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "route/ZoneBus.h"

namespace bl {

namespace {

// Finds a component that the zone cannot work without. Inside a guard the throw becomes an error
// line; elsewhere it ends the running routine.
template <class T>
T& part(GameObject& object, const char* what) {
    T* t = object.getComponent<T>();
    if (!t) throw std::runtime_error("'" + object.name() + "' has no " + what);
    return *t;
}

}  // namespace

void parkingtrigger::onActivate() {
    // Shared by all zones, so activating any one of them refills the lives for the whole level.
    life = kLives;
}

void parkingtrigger::onTriggerEnter(Collider& other) {
    startRoutine(zone(Ref<Collider>(other)));
}

bool parkingtrigger::entered(const Ref<Collider>& body, const char* tag) const {
    return gameObject().compareTag(tag) && ZoneBus::isPlayer(body.get());
}

// The kinds are tested in turn against the same zone and body, each after the steps of the one
// before it have ended.
Routine parkingtrigger::zone(Ref<Collider> body) {
    if (entered(body, "opengate")) {
        // The bus stays drivable for this second after it enters and is held only then.
        co_await WaitSeconds{kGateDrivable};
        holdForGate();
        co_await WaitSeconds{kGateHold};
        releaseAfterGate();
    }
    if (entered(body, "Complete")) {
        park();
        co_await WaitSeconds{kParkSettle};
        showParked();
        co_await WaitSeconds{kParkCamera};
        finishParking();
    }
    if (entered(body, "barrier")) {
        Ref<GameObject> effect = hitBarrier();
        co_await WaitSeconds{kHitFreeze};
        hardenBarrier();
        co_await WaitSeconds{kHitShown};
        clearHit(effect);
        // Three lives allow three hits, which leave 2, 1 and 0. The fourth finds 0, skips this
        // branch and fails the level half a second later.
        if (life > 0) {
            loseLife();
            co_return;
        }
        co_await WaitSeconds{kHitFail};
        failParking();
    }
}

// ---- gate -------------------------------------------------------------------------------

void parkingtrigger::holdForGate() {
    ZoneBus::setControl(false);
    // A gate without its arm is an error line; the bus is still held and let go.
    engine().guard(this, "opengate",
                   [&] { part<Animator>(*barrier, "animator").setEnabled(true); });
    ZoneBus::setFrozen(true);
}

void parkingtrigger::releaseAfterGate() {
    ZoneBus::setFrozen(false);
    ZoneBus::setControl(true);
    // Switching the zone off ends the routine, so the gate works once and the tests for the other
    // kinds are not reached.
    gameObject().setActive(false);
}

// ---- parking spot -----------------------------------------------------------------------

void parkingtrigger::park() {
    GameObject& z = gameObject();
    // Done before the first wait, so a second body of the bus cannot complete the level again.
    z.setTag("Untagged");
    if (auto* r = z.getComponent<MeshRenderer>()) r->setEnabled(false);
    if (GameObject* mark = z.findChild("plane colou f")) mark->setActive(false);
    destroyme::dm->controlbutton->setActive(false);
    SoundManager::_SoundManager->playendingSound();
    ZoneBus::show(*this, "Confetti", true);
    ZoneBus::placeOn(transform());
    ZoneBus::setControl(false);
    ZoneBus::setFrozen(true);
}

void parkingtrigger::showParked() {
    ZoneBus::setFrozen(false);  // the controls stay off
    ZoneBus::show(*this, "Camerawash", true);
}

void parkingtrigger::finishParking() {
    ZoneBus::show(*this, "Camerawash", false);
    // The result is reported while the bus and the level still exist; removal follows, and the
    // zone goes last because that ends this routine.
    GameplayScript::gps->OnGameComplete();
    removeLevel();
    gameObject().setActive(false);
}

// ---- barrier ----------------------------------------------------------------------------

Ref<GameObject> parkingtrigger::hitBarrier() {
    destroyme::dm->fading->setActive(true);
    // Untagged at once, so further contacts during this hit do not cost another life.
    gameObject().setTag("Untagged");
    // A missing clip or effect is an error line; the hit still costs its life.
    engine().guard(this, "playparkingindictionSound",
                   [] { SoundManager::_SoundManager->playparkingindictionSound(); });
    // Stays empty when the effect cannot be created, which is why the later uses test it first.
    Ref<GameObject> effect;
    engine().guard(this, "Cam", [&] {
        GameObject& copy = engine().instantiate("Cam");
        // glm's quaternion takes w first, so this is no rotation: the effect keeps the world's
        // axes however the barrier is turned.
        copy.transform().setPositionAndRotation(transform().position(), glm::quat(1, 0, 0, 0));
        effect = copy;
    });
    ZoneBus::setFrozen(true);
    if (effect) effect->setParent(&gameObject());
    return effect;
}

void parkingtrigger::hardenBarrier() {
    ZoneBus::setFrozen(false);
    // From here the barrier is solid: the bus bumps into it and no longer enters it as a zone.
    part<BoxCollider>(gameObject(), "box collider").setTrigger(false);
}

void parkingtrigger::clearHit(Ref<GameObject>& effect) {
    destroyme::dm->fading->setActive(false);
    // This tag matches none of the kinds tested in zone, so a barrier that has been hit costs no
    // further life.
    gameObject().setTag("Cam");
    if (effect) engine().destroy(*effect);
    // The reference is the routine's own variable, so after this it no longer points at the
    // destroyed effect.
    effect.reset();
}

void parkingtrigger::loseLife() {
    // Lowered first, so the new value is the index of the icon to hide: going from 3 to 2 hides
    // the third icon. The icon list needs at least kLives entries.
    life = life - 1;
    CheckedAccess::at(destroyme::dm->life, life, "life")->setActive(false);
}

void parkingtrigger::failParking() {
    GameplayScript::gps->OnGameFail();
    removeLevel();
}

void parkingtrigger::removeLevel() {
    for (const char* name : {"bus1(Clone)", "RCCCamera", "ParkingLevel"})
        playercontrol::destroyNamed(engine(), name);
}

}  // namespace bl
