/*
 * Checks which zone entries start a stop and which are ignored. A started stop is recognised by
 * its zone losing its tag, which is also what later entries find. The tests move the bus or a
 * loose body into zones, then run past the longest wait and count completions, sounds, coins and
 * log lines to prove that nothing ran twice or by mistake.
 */
#include <gtest/gtest.h>

#include "monetization/GameAnalytics.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/route/RouteFixture.h"

namespace bl::test {
namespace {

class StopDispatchTest : public RouteFixture {
  protected:
    // A body that is not the player bus, for entries that must be ignored or must compete with it.
    GameObject& looseBody(const std::string& name, const char* tag = "Untagged") {
        GameObject& b = engine->createObject(name);
        b.setTag(tag);
        b.addComponent<Rigidbody>(500.0f, true);
        b.addComponent<BoxCollider>(glm::vec3(1.0f));
        return b;
    }
    long completions() {
        long n = 0;
        // Each comparison adds 0 or 1, so n is the number of completion events, where completed()
        // only says whether there was one.
        for (const auto& e : events()) n += e == GameAnalytics::kGameLevelComplete;
        return n;
    }
};

// The zone's tag must be the one the saved mode and level expect; anything else does nothing.
TEST_F(StopDispatchTest, AStopStartsOnlyInTheLevelsThatExpectItsTag) {
    // Mode and level both matter: "SeconedPick" starts in mode 0 level 7 but not in level 8, and
    // "AirFill" starts in level 6 of mode 0 but level 4 of mode 3.
    struct Case {
        int mode, level;
        const char* tag;
        bool starts;
    };
    const std::vector<Case> cases{
        {0, 1, "PassengerPick", true},  {3, 0, "PassengerPick", true},
        {0, 9, "PassengerPick", false}, {3, 1, "PassengerPick", false},
        {1, 1, "PassengerPick", false}, {2, 1, "PassengerPick", false},
        {3, 5, "PassengerPick", false},  // a race level without a stop row
        {0, 3, "AirFill", false},       {0, 6, "AirFill", true},
        {3, 4, "AirFill", true},        {3, 3, "AirFill", false},
        {0, 3, "FuelRefill", true},     {3, 3, "FuelRefill", true},
        {0, 4, "BackToSpot", true},     {3, 2, "BackToSpot", true},
        {0, 5, "FirstPick", true},      {0, 1, "FirstPick", false},
        {0, 7, "SeconedPick", true},    {0, 8, "ThirdPick", true},
        {0, 8, "SeconedPick", false},   {0, 9, "PassengerDrop", true},
        {3, 1, "PassengerDrop", true},  {0, 0, "CarWash", true},
        {0, 0, "CarWashEnd", true},     {0, 1, "CarWash", false},
        {3, 0, "CarWashEnd", false},    {0, 2, "door", true},
        {0, 2, "DropPoint", true},      {0, 9, "DropPoint", false},
        {3, 2, "door", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " in mode " << c.mode << " level " << c.level);
        playLevel(c.mode, c.level);
        // Sounds, errors and controls are read before the entry, so an ignored entry is judged by
        // what it changed, not by what the level or earlier rows left behind.
        const bool controls = dm().controlbutton->activeSelf();
        const long sounds = endingSounds();
        const std::size_t errors = engine->log().errorCount();
        moveInto(bus(), c.tag);
        frames(2);
        EXPECT_EQ(stop(c.tag).compareTag("Untagged"), c.starts);
        // Rows that start have shown all they need to; their course and timing are not followed
        // here.
        if (c.starts) continue;
        EXPECT_TRUE(stop(c.tag).getComponent<MeshRenderer>()->enabled());
        EXPECT_EQ(dm().controlbutton->activeSelf(), controls);
        EXPECT_FALSE(body().isKinematic());
        // Longer than any stop takes, the longest being 20.6 s, so a stop that had quietly started
        // would have finished and shown itself.
        runSeconds(25.0);
        EXPECT_FALSE(completed());
        EXPECT_EQ(endingSounds(), sounds);
        EXPECT_EQ(engine->log().errorCount(), errors);
    }
}

TEST_F(StopDispatchTest, OfTwoBodiesEnteringInOneFrameOnlyTheFirstStartsTheStop) {
    playLevel(0, 1);
    prefs.setInt("modelevel", 1);
    // Starting from zero makes the 200 read at the end the whole payout of this one stop.
    prefs.setInt("coin", 0);
    GameObject& other = looseBody("car");
    // The loose body goes in first and the bus follows without a frame between them, so both
    // entries fall in the same frame. The stop must still run once, to its normal end.
    moveInto(other, "PassengerPick");
    moveInto(bus(), "PassengerPick");
    runSeconds(21.0);
    EXPECT_TRUE(completed());
    EXPECT_EQ(completions(), 1);
    EXPECT_EQ(endingSounds(), 1);
    EXPECT_EQ(prefs.getInt("coin"), 200);
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

TEST_F(StopDispatchTest, AZoneThatHasStartedIgnoresLaterEntries) {
    playLevel(0, 9);
    ASSERT_TRUE(arrive("PassengerDrop"));
    runSeconds(1.0);
    GameObject& other = looseBody("car");
    moveInto(other, "PassengerDrop");
    // The car enters one second into the stop, is taken far away after three more, and comes back
    // half a second later. That covers a late first entry and a re-entry while the stop is still
    // running.
    runSeconds(3.0);
    other.transform().setPosition({0.0f, 0.0f, 900.0f});
    runSeconds(0.5);
    moveInto(other, "PassengerDrop");
    // Brings the total to 21.5 s, past the 19.6 s this stop needs, so a second run would have had
    // its chance to add a sound or a completion.
    runSeconds(17.0);
    EXPECT_TRUE(completed());
    EXPECT_EQ(completions(), 1);
    EXPECT_EQ(endingSounds(), 1);
}

// Greetings want the player bus; every entry in the greeting level writes the error line.
TEST_F(StopDispatchTest, TheGreetingLevelLogsEveryEntryAndGreetsOnlyThePlayerBus) {
    playLevel(0, 2);
    GameObject& car = looseBody("car");
    moveInto(car, "door");
    frames(2);
    EXPECT_TRUE(stop("door").compareTag("door"));
    EXPECT_EQ(logCount("level9playing"), 1u);
    // A pick-up zone does not belong to this level and does not start, yet the entry still adds a
    // log line.
    moveInto(car, "PassengerPick");
    frames(2);
    EXPECT_EQ(logCount("level9playing"), 2u);
    EXPECT_TRUE(stop("PassengerPick").compareTag("PassengerPick"));
    // The bus can start this door because the car's earlier entry left its tag in place.
    ASSERT_TRUE(arrive("door"));
    EXPECT_EQ(logCount("level9playing"), 3u);
    // The drop point takes any body.
    moveInto(car, "DropPoint");
    frames(2);
    EXPECT_TRUE(stop("DropPoint").compareTag("Untagged"));
    EXPECT_EQ(logCount("level9playing"), 4u);
    EXPECT_TRUE(engine->log().containsError("level9playing"));
}

}  // namespace
}  // namespace bl::test
