/*
 * Checks the service stops: the car wash, fuel, air and the home spot. Each test loads a mode and
 * level with playLevel, brings the bus to a tagged zone with arrive, then checks cameras,
 * characters and sounds at set times after the entry. The car wash differs in that its entry
 * routine waits while separate cleaning zones act on whatever body is carried through them, so the
 * tests move bodies by hand. Dirt, foam and shine are read from the materials and renderers
 * themselves.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/route/RouteFixture.h"

namespace bl::test {
namespace {

class ServiceStopTest : public RouteFixture {
  protected:
    bool shown(const char* child) { return busChild(child).activeSelf(); }
    bool present(const char* name) { return engine->find(name) != nullptr; }
    Animator& animatorOf(GameObject& o) { return *o.getComponent<Animator>(); }
    MeshRenderer& foam() {
        return *busChild("bubble").findChild("foam")->getComponent<MeshRenderer>();
    }
    GameObject& mud() { return *busChild("mudd").findChild("mud"); }
    // Dirt is the detail texture on the paint of the first bus, so a clean bus is one whose
    // texture slot is null.
    bool dirty() { return drawnBody(0).texture("_DetailAlbedoMap") != nullptr; }
    // All three settings must hold at once; the values are compared exactly because the shine sets
    // them to 1 outright.
    bool shining() {
        const Material& m = drawnBody(0);
        return m.getFloat("_Metallic") == 1.0f && m.getFloat("_Glossiness") == 1.0f &&
               m.isKeywordEnabled("_EMISSION");
    }
    // A body of its own (not the bus's) carrying `tag`, with a hidden renderer.
    GameObject& looseBody(const char* tag) {
        GameObject& b = engine->createObject(std::string("loose ") + tag);
        b.setTag(tag);
        b.addComponent<Rigidbody>(10.0f, true);
        b.addComponent<BoxCollider>(glm::vec3(0.5f));
        // It starts hidden so that a zone switching the renderer on can be told apart from one
        // that does nothing.
        b.addComponent<MeshRenderer>(MeshBuilder::makeBox(), std::make_shared<Material>("x"))
            .setEnabled(false);
        return b;
    }
    // The wash carries the held bus: moving it is what its parent's animation does.
    void carryThrough(const std::string& tag) {
        moveInto(bus(), tag);
        frames(2);
        bus().transform().setPosition({0.0f, 0.0f, 900.0f});
        frames(2);
    }
};

TEST_F(ServiceStopTest, TheCarWashCarriesTheHeldBusThroughItsZonesAndCleansIt) {
    playLevel(0, 0);
    ASSERT_TRUE(dirty());
    ASSERT_TRUE(mud().activeInHierarchy());
    // Taken from another bus before any zone has run, as the untouched value for the comparison
    // after the shine.
    const float sharedMetallic = drawnBody(1).getFloat("_Metallic");
    Animator& parent = animatorOf(*dm().busparent);
    ASSERT_TRUE(arrive("CarWash"));
    timeline({
        {0.5,
         [&] {
             EXPECT_TRUE(body().isKinematic());
             EXPECT_FALSE(controller().canControl);
             EXPECT_TRUE(dm().Instruction->activeSelf());
         }},
        {2.5,
         [&] {
             EXPECT_FALSE(dm().Instruction->activeSelf());
             EXPECT_TRUE(parent.enabled());
             EXPECT_TRUE(animatorOf(bus()).enabled());
             EXPECT_TRUE(shown("Camerawash"));
         }},
    });
    // While the entry's routine waits, the cleaning zones run their own.
    carryThrough("w");
    EXPECT_FALSE(mud().activeSelf());
    EXPECT_FALSE(dirty());
    carryThrough("m");
    EXPECT_TRUE(foam().enabled());
    carryThrough("n");
    EXPECT_FALSE(foam().enabled());
    // The foam goes at once but the shine comes later: not yet here, and present after another
    // second.
    EXPECT_FALSE(shining());
    runSeconds(1.0);
    EXPECT_TRUE(shining());
    // Only this bus's paint: the paint asset the other buses share is as it was.
    EXPECT_EQ(drawnBody(1).getFloat("_Metallic"), sharedMetallic);
    // The cleaning zones keep their tags and clean again.
    carryThrough("m");
    EXPECT_TRUE(foam().enabled());
    for (const char* tag : {"w", "m", "n"}) EXPECT_TRUE(stop(tag).compareTag(tag));
    // With the 2.5 s of the timeline and the 1 s wait for the shine, this passes 15.5 s after the
    // entry, when the wash camera goes down. The bus must still be held then, since the exit zone
    // has not been reached.
    runSeconds(12.0);
    EXPECT_FALSE(shown("Camerawash"));
    EXPECT_TRUE(body().isKinematic());
    EXPECT_FALSE(controller().canControl);

    ASSERT_TRUE(arrive("CarWashEnd"));
    EXPECT_FALSE(parent.enabled());
    EXPECT_TRUE(shown("Camerawash"));
    EXPECT_TRUE(shown("Confetti"));
    EXPECT_EQ(endingSounds(), 1);
    runSeconds(4.0);
    EXPECT_TRUE(completed());
    EXPECT_FALSE(present("buslivegarage"));
    // Completion does not release the bus: it is still kinematic after the level has ended.
    EXPECT_TRUE(body().isKinematic());
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

TEST_F(ServiceStopTest, EachCleaningZoneReactsOnlyToItsKindOfBody) {
    // Each zone is tried with the body it is meant for and with a wrong one. Mud in "w" vanishes
    // and cleans the bus, a bubble in "m" becomes visible, and a bubble in "n" makes the bus
    // shine; the other three pairs must change nothing.
    struct Case {
        const char* zone;
        const char* body;
        bool hidden, shown, cleaned, shines;
    };
    const std::vector<Case> cases{
        {"w", "mud", true, false, true, false},     {"w", "bubble", false, false, false, false},
        {"m", "bubble", false, true, false, false}, {"m", "mud", false, false, false, false},
        {"n", "bubble", false, false, false, true}, {"n", "mud", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.body << " into " << c.zone);
        // The level is loaded again for each row, because a bus cleaned or polished by an earlier
        // row would spoil the next result.
        playLevel(0, 0);
        GameObject& b = looseBody(c.body);
        moveInto(b, c.zone);
        // Long enough for the delayed shine to show, so rows that expect none are not merely
        // checked too early.
        runSeconds(1.5);
        EXPECT_EQ(!b.activeSelf(), c.hidden);
        EXPECT_EQ(b.getComponent<MeshRenderer>()->enabled(), c.shown);
        EXPECT_EQ(!dirty(), c.cleaned);
        EXPECT_EQ(shining(), c.shines);
        EXPECT_TRUE(stop(c.zone).compareTag(c.zone));
    }
}

// The exit zone does not ask whether the cleaning zones ran: the level completes with the dirt
// still on.
TEST_F(ServiceStopTest, LeavingTheWashCompletesEvenForABusThatWasNeverWashed) {
    playLevel(0, 0);
    ASSERT_TRUE(arrive("CarWashEnd"));
    runSeconds(4.0);
    EXPECT_TRUE(completed());
    EXPECT_TRUE(dirty());
    EXPECT_FALSE(shining());
}

TEST_F(ServiceStopTest, FuelAirAndHomeSpotShowTheirCameraAndCharacterThenComplete) {
    // The times count from the entry. For fuel, the camera and character appear at 2.6 s, the
    // sound plays at 12.6 s and the level ends at 17.6 s; air takes a second longer after its
    // sound.
    struct Case {
        int mode, level;
        const char* tag;
        std::vector<const char*> shown;  // from 2.6 s to the end
        double sound, ends;
    };
    const std::vector<Case> cases{
        {0, 3, "FuelRefill", {"petrolboy", "Camerapetrol"}, 12.6, 17.6},
        {3, 3, "FuelRefill", {"petrolboy", "Camerapetrol"}, 12.6, 17.6},
        {0, 6, "AirFill", {"mechanic", "Camerahawa"}, 12.6, 18.6},
        {3, 4, "AirFill", {"mechanic", "Camerahawa"}, 12.6, 18.6},
        {0, 4, "BackToSpot", {"Camerawash"}, 7.6, 12.6},
        {3, 2, "BackToSpot", {"Camerawash"}, 7.6, 12.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " in mode " << c.mode << " level " << c.level);
        playLevel(c.mode, c.level);
        // Counted per row, so the check asks for exactly one more ending sound whatever came
        // before.
        const long sounds = endingSounds();
        ASSERT_TRUE(arrive(c.tag));
        auto all = [&](bool on) {
            for (const char* child : c.shown) EXPECT_EQ(shown(child), on) << child;
        };
        // Showing and ending are each checked twice, one 60 fps frame early and on the frame
        // itself. For 2.6 s that is frame 155, still hidden, and frame 156, shown.
        timeline({
            {0.6, [&] { EXPECT_TRUE(dm().Instruction->activeSelf()); }},
            {2.6 - 1.0 / 60.0, [&] { all(false); }},
            {2.6,
             [&] {
                 all(true);
                 EXPECT_FALSE(dm().Instruction->activeSelf());
             }},
            {c.sound,
             [&] {
                 EXPECT_EQ(endingSounds(), sounds + 1);
                 EXPECT_TRUE(shown("Confetti"));
             }},
            {c.ends - 1.0 / 60.0, [&] { all(true); }},
            {c.ends,
             [&] {
                 all(false);
                 EXPECT_TRUE(completed());
             }},
        });
    }
    EXPECT_EQ(engine->log().errorCount(), 0u);
}

// The idle pose is due at 17.6 s, one second before the air stop ends at 18.6 s, so the mechanic
// is up again while still in view.
TEST_F(ServiceStopTest, TheMechanicCrouchesForTheFillAndStandsIdleAtTheEnd) {
    playLevel(0, 6);
    ASSERT_TRUE(arrive("AirFill"));
    Animator& mechanic = animatorOf(busChild("mechanic"));
    timeline({
        {2.6,
         [&] {
             EXPECT_TRUE(mechanic.getBool("Crouch"));
             EXPECT_FALSE(mechanic.getBool("idle"));
         }},
        {17.6, [&] { EXPECT_TRUE(mechanic.getBool("idle")); }},
    });
}

}  // namespace
}  // namespace bl::test
