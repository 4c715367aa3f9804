// The service stops of level1trigger: the car wash and its cleaning zones, fuel, air, home spot.
#include <stdexcept>

#include "level/destroyme.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "route/level1trigger.h"
#include "shell/SoundManager.h"

namespace bl {

namespace {

constexpr double kReleaseWait = 2.0;
constexpr double kWashInstructionWait = 2.0, kWashPassage = 13.0, kWashEndWait = 4.0;
constexpr double kFoamWait = 1.0;
constexpr double kServiceWait = 10.0, kConfettiWait = 5.0, kIdleWait = 1.0;
constexpr double kSpotCameraWait = 5.0;

// Throws when the renderer is missing. The foam routines call this outside a step, so the error
// ends the routine; in foamOff the paint change is then not reached.
void setRenderer(GameObject& body, bool on) {
    auto* r = body.getComponent<MeshRenderer>();
    if (!r) throw std::runtime_error("'" + body.name() + "' has no mesh renderer");
    r->setEnabled(on);
}

}  // namespace

// Ends 0.5 + 2 + 13 = 15.5 seconds after entry without finishing the level; that is left to
// carWashEnd, which runs for its own zone.
Routine level1trigger::carWash(Ref<Collider>) {
    stopArrival();
    co_await WaitSeconds{kArrivalWait};
    // No release: the wash carries the bus, and it stays held until the level completes.
    busSnap();
    setInstruction(true);
    co_await WaitSeconds{kWashInstructionWait};
    setInstruction(false);
    // The parent's and the bus's animators are started in separate steps, so a failure in one does
    // not hold back the other.
    step([&] { animatorOf(*manager().busparent).setEnabled(true); });
    step([&] { animatorOf(playerBus()).setEnabled(true); });
    show("Camerawash");
    co_await WaitSeconds{kWashPassage};
    hide("Camerawash");
}

Routine level1trigger::carWashEnd(Ref<Collider>) {
    hide("Camerawash");
    // Cleared before the first wait, so a further entry during the closing scene no longer finds
    // this zone's stop.
    gameObject().setTag(kUntagged);
    step([&] { animatorOf(*manager().busparent).setEnabled(false); });
    show("Camerawash");
    SoundManager::_SoundManager->playendingSound();
    show("Confetti");
    co_await WaitSeconds{kWashEndWait};
    levelFinish("buslivegarage");
}

// The cleaning zones keep their tags: every dirt or foam body passing repeats the effect.
Routine level1trigger::washMud(Ref<Collider> other) {
    // The reference can be empty if the body has gone by the time the routine runs. Otherwise the
    // body must carry the tag "mud", because the result of taggedBody is used without a test.
    if (!other) co_return;
    taggedBody(*other, "mud")->setActive(false);
    // Removing the detail texture takes that layer off the bus's paint; the base texture is not
    // touched.
    step([&] { bodyMaterial().setTexture("_DetailAlbedoMap", nullptr); });
}

Routine level1trigger::foamOn(Ref<Collider> other) {
    if (!other) co_return;
    setRenderer(*taggedBody(*other, "bubble"), true);
}

// The foam disappears at once and the paint turns shiny a second later.
Routine level1trigger::foamOff(Ref<Collider> other) {
    if (!other) co_return;
    setRenderer(*taggedBody(*other, "bubble"), false);
    co_await WaitSeconds{kFoamWait};
    step([&] {
        // Fetched after the wait, not held across it, because the material the body is drawn with
        // can change from frame to frame.
        Material& paint = bodyMaterial();
        paint.setFloat("_Metallic", 1.0f);
        paint.setFloat("_Glossiness", 1.0f);
        paint.enableKeyword("_EMISSION");
    });
}

// Runs for 0.5 + 0.1 + 2 + 10 + 5 = 17.6 seconds until the level finishes.
Routine level1trigger::fuelRefill(Ref<Collider>) {
    stopArrival();
    co_await WaitSeconds{kArrivalWait};
    busSnap();
    co_await WaitSeconds{kSnapWait};
    busRelease();
    co_await WaitSeconds{kReleaseWait};
    setInstruction(false);
    show("petrolboy");
    show("Camerapetrol");
    co_await WaitSeconds{kServiceWait};
    SoundManager::_SoundManager->playendingSound();
    show("Confetti");
    co_await WaitSeconds{kConfettiWait};
    hide("Camerapetrol");
    hide("petrolboy");
    levelFinish("buslivegarage");
}

Routine level1trigger::airFill(Ref<Collider>) {
    stopArrival();
    co_await WaitSeconds{kArrivalWait};
    busSnap();
    co_await WaitSeconds{kSnapWait};
    busRelease();
    co_await WaitSeconds{kReleaseWait};
    setInstruction(false);
    show("mechanic");
    step([&] { animatorOf(busChild("mechanic")).setBool("Crouch", true); });
    show("Camerahawa");
    co_await WaitSeconds{kServiceWait};
    SoundManager::_SoundManager->playendingSound();
    show("Confetti");
    co_await WaitSeconds{kConfettiWait};
    // The mechanic stays in view for one more second after this, so the change to idle can play
    // before he is hidden. That makes this stop 18.6 seconds long, one more than the fuel stop.
    step([&] { animatorOf(busChild("mechanic")).setBool("idle", true); });
    co_await WaitSeconds{kIdleWait};
    hide("mechanic");
    hide("Camerahawa");
    levelFinish("buslivegarage");
}

// The same frame as the fuel stop with a shorter camera shot and no helper figure: 0.5 + 0.1 + 2 +
// 5 + 5 = 12.6 seconds.
Routine level1trigger::backToSpot(Ref<Collider>) {
    stopArrival();
    co_await WaitSeconds{kArrivalWait};
    busSnap();
    co_await WaitSeconds{kSnapWait};
    busRelease();
    co_await WaitSeconds{kReleaseWait};
    setInstruction(false);
    show("Camerawash");
    co_await WaitSeconds{kSpotCameraWait};
    SoundManager::_SoundManager->playendingSound();
    show("Confetti");
    co_await WaitSeconds{kConfettiWait};
    hide("Camerawash");
    levelFinish("buslivegarage");
}

}  // namespace bl
