/*
 * Drives a bus into a stop zone and checks, at set seconds after the entry, what is shown, who
 * controls the bus and what the level saves. A test first plays a level past its intro, then
 * arrive puts the bus in the zone and returns on the frame in which the zone's tag changed.
 * timeline counts its marks from that frame, so nothing may advance the engine between the two
 * calls. The lookups go through RouteFixture, which builds the scene these stops act on.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/route/RouteFixture.h"

namespace bl::test {
namespace {

class PassengerStopTest : public RouteFixture {
  protected:
    // busChild throws when the bus has no such child, so a misspelt name ends the test instead of
    // passing as hidden.
    bool shown(const char* child) { return busChild(child).activeSelf(); }
    // Here a missing object is a valid answer, which is why this asks the engine directly and
    // tests for null.
    bool present(const char* name) { return engine->find(name) != nullptr; }
    // True when both seats show; a false result says that at least one of them is hidden.
    bool seated() { return shown("PASSENGER") && shown("PASSENGER1"); }
    // Holding the bus takes two switches that must agree: the body turns kinematic and the
    // controller stops taking input. Release has to undo both.
    void expectHeld(bool held) {
        EXPECT_EQ(body().isKinematic(), held);
        EXPECT_EQ(controller().canControl, !held);
    }
};

TEST_F(PassengerStopTest, APickUpTakesTheBusOverBoardsThePassengersAndCompletes) {
    playLevel(0, 1);
    // Written after playLevel, so starting the level cannot change it. The check at 20.6 s then
    // sees the counter move from 1 to 2.
    prefs.setInt("modelevel", 1);
    // The zone is found by its object name, "stop PassengerPick", not by its tag, so it can still
    // be reached after the tag changes on entry.
    GameObject& zone = stop("PassengerPick");
    ASSERT_TRUE(arrive("PassengerPick"));
    timeline({
        {0.0,
         [&] {
             // The mark at 0.0 runs no further frame, so this is the state the entry itself
             // leaves: marker, ground marking and control button are gone, but the body is not
             // held yet.
             EXPECT_FALSE(zone.getComponent<MeshRenderer>()->enabled());
             EXPECT_FALSE(zone.findChild("plane colou f")->activeSelf());
             EXPECT_FALSE(dm().controlbutton->activeSelf());
             EXPECT_FALSE(body().isKinematic());
         }},
        {0.5,
         [&] {
             expectHeld(true);
             // The position must match exactly, because the bus is set onto the zone and not
             // driven there.
             EXPECT_EQ(bus().transform().position(), zone.transform().position());
             // glm gives these angles in radians. They pass through float quaternions, hence a
             // small tolerance where the position has none.
             EXPECT_LT(glm::length(glm::eulerAngles(bus().transform().rotation()) -
                                   glm::eulerAngles(zone.transform().rotation())),
                       1e-4f);
         }},
        {0.6,
         [&] {
             // The hold is short: frame 30 finds the bus held and frame 36 finds it free again,
             // now with the instruction up.
             expectHeld(false);
             EXPECT_TRUE(dm().Instruction->activeSelf());
             EXPECT_FALSE(shown("pickdropCamera"));
         }},
        {2.6,
         [&] {
             EXPECT_FALSE(dm().Instruction->activeSelf());
             EXPECT_TRUE(shown("pickdropCamera"));
             EXPECT_FALSE(door().enabled());
             EXPECT_FALSE(shown("Pick"));
         }},
        {5.6,
         [&] {
             // The door's animator starts disabled, so being enabled in "dooropen" proves that the
             // stop opened it. The waiting passengers show now, while the seats stay empty until
             // the end.
             EXPECT_TRUE(door().enabled());
             EXPECT_EQ(door().currentState(), "dooropen");
             EXPECT_TRUE(shown("Pick"));
             EXPECT_FALSE(seated());
         }},
        {17.6,
         [&] {
             EXPECT_EQ(door().currentState(), "doorclose");
             EXPECT_EQ(endingSounds(), 1);
             EXPECT_TRUE(shown("Confetti"));
             // The sound and the confetti come 3 seconds before the level completes, so completion
             // must not be read from them.
             EXPECT_FALSE(completed());
         }},
        {20.6,
         [&] {
             EXPECT_FALSE(door().enabled());
             EXPECT_FALSE(shown("Pick"));
             EXPECT_FALSE(shown("pickdropCamera"));
             EXPECT_TRUE(seated());
             EXPECT_TRUE(completed());
             EXPECT_EQ(prefs.getInt("modelevel"), 2);
         }},
        {20.6 + 1.0 / 60.0,
         [&] {
             // Completion falls on frame 1236 (20.6 * 60) and this check on frame 1237, which
             // gives the removal one frame to take effect.
             for (const char* gone : {"bus1(Clone)", "RCCCamera", "buslivegarage"})
                 EXPECT_FALSE(present(gone)) << gone;
             EXPECT_TRUE(present("pakindoborder"));
         }},
    });
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

// The stops that differ from the pick-up only in their details.
TEST_F(PassengerStopTest, EachBoardingStopShowsItsPassengersAndLeavesItsOwnEnd) {
    // What the stop does to the two seats: turns them on, leaves them as they were, or turns them
    // off.
    enum class Seats { Shown, Kept, Hidden };
    struct Case {
        int mode, level;
        const char* tag;
        const char* passengers;
        double doorOpens, ends;
        Seats seats;
        bool controlsBack;
        // The object that the stop removes at its end; the other one of the pair must survive.
        const char* finish;
    };
    // In all rows the stop ends 15 seconds after the door opens, for example 3.6 and 18.6. What
    // varies is how long the bus waits before that.
    const std::vector<Case> cases{
        {0, 5, "FirstPick", "Pick", 5.6, 20.6, Seats::Shown, false, "pakindoborder"},
        {0, 7, "SeconedPick", "Pick1", 3.6, 18.6, Seats::Kept, false, "pakindoborder"},
        {0, 8, "ThirdPick", "Pick2", 5.6, 20.6, Seats::Kept, false, "pakindoborder"},
        {0, 9, "PassengerDrop", "Drop", 4.6, 19.6, Seats::Hidden, true, "buslivegarage"},
        {3, 1, "PassengerDrop", "Drop", 4.6, 19.6, Seats::Hidden, true, "buslivegarage"},
        {3, 0, "PassengerPick", "Pick", 5.6, 20.6, Seats::Shown, false, "buslivegarage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " in mode " << c.mode << " level " << c.level);
        playLevel(c.mode, c.level);
        // Must be read before the bus arrives, since the Kept rows expect this same value at the
        // end.
        const bool seatedBefore = seated();
        // The comparison goes through std::string because == on two character pointers would
        // compare addresses.
        const char* kept =
            std::string(c.finish) == "pakindoborder" ? "buslivegarage" : "pakindoborder";
        ASSERT_TRUE(arrive(c.tag));
        // The first two marks are neighbouring frames, 335 and 336 for a door that opens at 5.6 s,
        // so they pin the opening to one exact frame.
        timeline({
            {c.doorOpens - 1.0 / 60.0, [&] { EXPECT_FALSE(shown(c.passengers)); }},
            {c.doorOpens,
             [&] {
                 EXPECT_TRUE(shown(c.passengers));
                 EXPECT_EQ(door().currentState(), "dooropen");
                 EXPECT_FALSE(dm().Instruction->activeSelf());
                 EXPECT_TRUE(shown("pickdropCamera"));
             }},
            {c.ends,
             [&] {
                 EXPECT_FALSE(shown(c.passengers));
                 EXPECT_FALSE(shown("pickdropCamera"));
                 EXPECT_TRUE(completed());
                 EXPECT_EQ(dm().controlbutton->activeSelf(), c.controlsBack);
                 const bool expected =
                     c.seats == Seats::Kept ? seatedBefore : c.seats == Seats::Shown;
                 EXPECT_EQ(shown("PASSENGER"), expected);
                 EXPECT_EQ(shown("PASSENGER1"), expected);
             }},
            {c.ends + 1.0 / 60.0,
             [&] {
                 EXPECT_FALSE(present(c.finish));
                 EXPECT_TRUE(present(kept));
             }},
        });
    }
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

// This stop raises its camera at 0.6 s, together with the instruction, where the plain pick-up
// waits until 2.6 s. The instruction must last until the frame before the door opens at 3.6 s.
TEST_F(PassengerStopTest, TheSecondPickUpRaisesItsCameraWithTheInstruction) {
    playLevel(0, 7);
    ASSERT_TRUE(arrive("SeconedPick"));
    timeline({
        {0.6,
         [&] {
             EXPECT_TRUE(dm().Instruction->activeSelf());
             EXPECT_TRUE(shown("pickdropCamera"));
             EXPECT_FALSE(door().enabled());
         }},
        {3.6 - 1.0 / 60.0, [&] { EXPECT_TRUE(dm().Instruction->activeSelf()); }},
    });
}

TEST_F(PassengerStopTest, AGreetingHoldsTheBusWhileTheGreeterComesAndGoesThenHandsBack) {
    for (const char* tag : {"door", "door1"}) {
        // The second greeting uses children of the same names with a 1 at the end, such as
        // "cometoshake1".
        const std::string suffix = tag == std::string("door") ? "" : "1";
        SCOPED_TRACE(tag);
        playLevel(0, 2);
        GameObject& zone = stop(tag);
        // The fixture creates this animator disabled, so finding it enabled at 18.6 s shows that
        // the stop switched it on.
        Animator& house = *object(std::string("house ") + tag).getComponent<Animator>();
        ASSERT_TRUE(arrive(tag));
        timeline({
            {0.6, [&] { expectHeld(false); }},
            {1.6,
             [&] {
                 // The bus is held a second time here, after being free at 0.6 s, and stays with
                 // the greeter until the stop hands it back.
                 EXPECT_TRUE(body().isKinematic());
                 EXPECT_FALSE(dm().Instruction->activeSelf());
                 EXPECT_TRUE(shown("dooranim"));
                 EXPECT_EQ(door().currentState(), "dooropen");
                 EXPECT_TRUE(shown(("cometoshake" + suffix).c_str()));
                 EXPECT_FALSE(shown(("gobackaftershake" + suffix).c_str()));
             }},
            {15.6, [&] { EXPECT_TRUE(shown(("gobackaftershake" + suffix).c_str())); }},
            {18.6,
             [&] {
                 EXPECT_FALSE(shown(("gobackaftershake" + suffix).c_str()));
                 EXPECT_FALSE(shown("dooranim"));
                 EXPECT_EQ(door().currentState(), "doorclose");
                 EXPECT_FALSE(door().enabled());
                 EXPECT_TRUE(house.enabled());
                 EXPECT_FALSE(body().isKinematic());
                 EXPECT_TRUE(dm().controlbutton->activeSelf());
                 EXPECT_FALSE(zone.activeSelf());
             }},
            {25.0, [&] { EXPECT_FALSE(completed()); }},
        });
    }
    // The errors are compared with the count for "level9playing" instead of zero, so those lines
    // are accepted here while an additional error still fails.
    EXPECT_EQ(engine->log().errorCount(), logCount("level9playing"));
}

TEST_F(PassengerStopTest, TheDropPointLetsThePassengersOffAndCompletesTheGreetingLevel) {
    playLevel(0, 2);
    // Without passengers aboard at the start, finding the seats empty later would prove nothing.
    ASSERT_TRUE(seated());
    ASSERT_TRUE(arrive("DropPoint"));
    timeline({
        {0.0,
         [&] {
             // Sound and confetti belong to the entry frame at this stop, unlike the pick-up,
             // where they come shortly before the end.
             EXPECT_EQ(endingSounds(), 1);
             EXPECT_TRUE(shown("Confetti"));
             EXPECT_FALSE(dm().controlbutton->activeSelf());
         }},
        {0.5, [&] { expectHeld(true); }},
        {0.6,
         [&] {
             expectHeld(false);
             EXPECT_FALSE(seated());
             EXPECT_TRUE(dm().Instruction->activeSelf());
         }},
        {2.6,
         [&] {
             EXPECT_FALSE(dm().Instruction->activeSelf());
             EXPECT_TRUE(completed());
         }},
        {2.7,
         [&] {
             EXPECT_FALSE(present("pakindoborder"));
             EXPECT_TRUE(present("buslivegarage"));
         }},
    });
}

// Scene content a stop cannot find is an error line; the stop still hands the level over.
TEST_F(PassengerStopTest, AMissingBusChildIsAnErrorLineAndTheStopStillCompletes) {
    playLevel(0, 1);
    // Renaming makes the stop's lookup by name fail while the rest of the bus stays whole. It has
    // to follow playLevel, which brings up the bus that is driven.
    busChild("pickdropCamera").setName("camera");
    ASSERT_TRUE(arrive("PassengerPick"));
    // The stop normally ends at 20.6 s, so 21 seconds leave it a little room.
    runSeconds(21.0);
    EXPECT_TRUE(completed());
    EXPECT_TRUE(loggedError("has no child 'pickdropCamera'"));
}

}  // namespace
}  // namespace bl::test
