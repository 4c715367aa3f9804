// The passenger stops of level1trigger: pick-ups, the drop-off and the greeting level.
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "route/level1trigger.h"
#include "shell/SoundManager.h"

namespace bl {

namespace {

constexpr double kCameraLead = 3.0;  // the stop camera is up before the door opens
constexpr double kBoardingWait = 12.0, kConfettiWait = 3.0;
constexpr double kGreetingWait = 14.0, kGoBackWait = 3.0;
constexpr double kDropPointWait = 2.0;

}  // namespace

// Returns the boarding routine with this stop's settings. The door opens 0.5 + 0.1 + 2.0 + 3.0 =
// 5.6 seconds after entry, and the level finishes 12 and 3 seconds later, at 20.6.
Routine level1trigger::pickUp(Ref<Collider>) {
    return boarding({2.0, false, "Pick", Seated::Show, false, "buslivegarage"});
}

Routine level1trigger::firstPickUp(Ref<Collider>) {
    return boarding({2.0, false, "Pick", Seated::Show, false, "pakindoborder"});
}

Routine level1trigger::secondPickUp(Ref<Collider>) {
    // The camera comes up with the release here, so boarding skips the separate camera lead and
    // the door opens at 0.5 + 0.1 + 3.0 = 3.6 seconds.
    return boarding({3.0, true, "Pick1", Seated::Keep, false, "pakindoborder"});
}

Routine level1trigger::thirdPickUp(Ref<Collider>) {
    return boarding({2.0, false, "Pick2", Seated::Keep, false, "pakindoborder"});
}

Routine level1trigger::dropOff(Ref<Collider>) {
    return boarding({1.0, false, "Drop", Seated::Hide, true, "buslivegarage"});
}

// The settings are taken by value because the routine outlives the call that built them; a
// reference would dangle after the first wait. The strings inside are plain pointers, so they must
// be literals.
Routine level1trigger::boarding(Boarding b) {
    stopArrival();
    co_await WaitSeconds{kArrivalWait};
    busSnap();
    co_await WaitSeconds{kSnapWait};
    busRelease();
    if (b.cameraWithRelease) show("pickdropCamera");
    co_await WaitSeconds{b.releaseWait};
    setInstruction(false);
    if (!b.cameraWithRelease) {
        show("pickdropCamera");
        co_await WaitSeconds{kCameraLead};
    }
    doorOpen();
    show(b.passengers);
    co_await WaitSeconds{kBoardingWait};
    doorClose();
    SoundManager::_SoundManager->playendingSound();
    show("Confetti");
    co_await WaitSeconds{kConfettiWait};
    doorRest();
    hide(b.passengers);
    hide("pickdropCamera");
    if (b.controlsBack) setControls(true);
    // Keep leaves both seated figures as they were; Show and Hide switch the pair together.
    if (b.seated != Seated::Keep) {
        const bool seated = b.seated == Seated::Show;
        for (const char* p : {"PASSENGER", "PASSENGER1"}) seated ? show(p) : hide(p);
    }
    levelFinish(b.finish);
}

Routine level1trigger::greetingDoor(Ref<Collider>) {
    return greeting("cometoshake", "gobackaftershake");
}

Routine level1trigger::greetingDoor1(Ref<Collider>) {
    return greeting("cometoshake1", "gobackaftershake1");
}

// The names are copied into the routine. The callers' literals become temporary strings that are
// gone once the routine has been handed back.
Routine level1trigger::greeting(std::string comes, std::string goesBack) {
    stopArrival();
    co_await WaitSeconds{kArrivalWait};
    busSnap();
    co_await WaitSeconds{kSnapWait};
    busRelease();
    co_await WaitSeconds{1.0};
    // The greeter walks up to a bus that must not roll.
    busBody().setKinematic(true);
    setInstruction(false);
    show("dooranim");
    doorOpen();
    show(comes);
    co_await WaitSeconds{kGreetingWait};
    show(goesBack);
    co_await WaitSeconds{kGoBackWait};
    doorClose();
    doorRest();
    hide(goesBack);
    hide("dooranim");
    // Run as a step, so that a failure with the house door does not keep the lines below from
    // letting the bus roll again and returning the controls.
    step([&] { animatorOf(*door).setEnabled(true); });
    busBody().setKinematic(false);
    setControls(true);
    // Last: this also ends the routine.
    gameObject().setActive(false);
}

Routine level1trigger::dropPoint(Ref<Collider>) {
    // The sound and confetti come on arrival here, before the bus is snapped, and the level
    // finishes after 0.5 + 0.1 + 2.0 = 2.6 seconds.
    markStopped();
    SoundManager::_SoundManager->playendingSound();
    show("Confetti");
    setControls(false);
    co_await WaitSeconds{kArrivalWait};
    busSnap();
    co_await WaitSeconds{kSnapWait};
    busRelease();
    hide("PASSENGER");
    hide("PASSENGER1");
    co_await WaitSeconds{kDropPointWait};
    setInstruction(false);
    levelFinish("pakindoborder");
}

}  // namespace bl
