#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/RoadAutopilot.h"
#include "tests/vehicle/ProvingGroundFixture.h"

namespace bl::test {
namespace {

// The proving ground's road from the runway's start: up to the corner, or on round the curve and
// down the far side.
std::vector<PathPoint> runway() {
    const auto road = ProvingGround::road();
    return {road[0], road[1]};
}

std::vector<PathPoint> roundTheCorner() {
    const auto road = ProvingGround::road();
    std::vector<PathPoint> out(road.begin(), road.begin() + 9);  // to the curve's end
    out.push_back({{0, 0, -170}, ProvingGround::kRoadWidth});
    return out;
}

TargetBox boxOf(GameObject& zone) {
    const BoxCollider& box = *zone.getComponent<BoxCollider>();
    return {zone.transform().transformPoint(box.center()), zone.transform().rotation(),
            box.size() * zone.transform().lossyScale()};
}

class RoadAutopilotTest : public ProvingGroundFixture {
  protected:
    // Drives `path` to the zone named `zone` and runs frames of `frame` seconds until the drive
    // ends (or long after its limit).
    RoadAutopilot& drive(const std::vector<PathPoint>& path, const char* zone, double seconds,
                         double frame = kFrame) {
        RoadAutopilot& pilot = playerObject().addComponent<RoadAutopilot>();
        pilot.start(path, boxOf(*engine->find(zone)), seconds);
        for (int i = 0; pilot.driving() && i < static_cast<int>((seconds + 5.0) / frame); ++i) {
            engine->frame(frame);
            top_ = std::max(top_, player().speed());
            trackWidest(pilot);
        }
        return pilot;
    }
    // How far the vehicle's centre strays from the path, once on it.
    void trackWidest(const RoadAutopilot& pilot) {
        const glm::vec3 p = playerObject().transform().position();
        const float along = pilot.path().nearest(p, 0.0f, pilot.path().length());
        if (along < 1.0f) return;
        const glm::vec3 c = pilot.path().pointAt(along);
        wide_ = std::max(wide_, glm::distance(glm::vec2(c.x, c.z), glm::vec2(p.x, p.z)));
    }
    bool standsIn(const char* zone) {
        return boxOf(*engine->find(zone)).covers(playerObject().transform().position()) &&
               std::abs(player().speed()) < RoadAutopilot::kStopped;
    }
    bool anyButtonHeld() {
        for (DrivingButton b : {DrivingButton::Gas, DrivingButton::Brake, DrivingButton::Left,
                                DrivingButton::Right, DrivingButton::Handbrake})
            if (package().scriptedInput().held(b)) return true;
        return false;
    }
    float top_ = 0.0f;
    float wide_ = 0.0f;
};

TEST_F(RoadAutopilotTest, StopsInsideBoxesDownTheStraight) {
    struct Case {
        const char* zone;  // 4 m and 2 m along the road
        float lowestTop;   // km/h reached on the way
    };
    for (const Case& c : {Case{"TestZone", 25.0f}, Case{"Barrier", 35.0f}}) {
        SCOPED_TRACE(c.zone);
        SetUp();
        top_ = 0.0f;
        RoadAutopilot& pilot = drive(runway(), c.zone, 60.0);
        EXPECT_EQ(pilot.status(), RoadAutopilot::Status::Arrived);
        EXPECT_TRUE(standsIn(c.zone)) << playerObject().transform().position().z;
        EXPECT_GT(top_, c.lowestTop);
        EXPECT_NEAR(playerObject().transform().position().x, -60.0f, 1.0f);
        EXPECT_FALSE(anyButtonHeld());
        // Let go, it stays: the vehicle holds itself once parked.
        runSeconds(2.0);
        EXPECT_TRUE(standsIn(c.zone));
    }
}

TEST_F(RoadAutopilotTest, TakesTheCornerAndTheCurveOnTheRoad) {
    // At 60 and 30 frames a second (the autopilot works in physics steps, the on-screen
    // buttons in frames), and with the keyboard driving the bus directly.
    struct Case {
        double frame;
        VehicleInputSource source;
    };
    for (const Case& c :
         {Case{kFrame, VehicleInputSource::Mobile}, Case{1.0 / 30.0, VehicleInputSource::Mobile},
          Case{kFrame, VehicleInputSource::KeyboardGamepad}}) {
        SCOPED_TRACE(c.frame);
        SetUp();
        package().settings().inputSource = c.source;
        RoadAutopilot& pilot = drive(roundTheCorner(), "Depot", 120.0, c.frame);
        EXPECT_EQ(pilot.status(), RoadAutopilot::Status::Arrived)
            << static_cast<int>(pilot.status()) << " after " << pilot.elapsed() << " s, "
            << pilot.distanceToGo() << " m to go";
        EXPECT_TRUE(standsIn("Depot"));
        EXPECT_LT(pilot.elapsed(), 80.0);
        // The centre stays on the 10 m road; the right angle is cut by up to about 4 m.
        EXPECT_LT(wide_, 4.5f);
        wide_ = 0.0f;
    }
}

// One drive round the corner in an engine of its own; where the bus ends.
glm::vec3 drivenToTheDepot() {
    Engine engine(3);
    engine.registerScene(ProvingGround::kBuildIndex, "pg", ProvingGround::build);
    engine.loadSceneAsync(ProvingGround::kBuildIndex);
    engine.frame(1.0 / 60);
    GameObject& bus = *engine.find("PlayerBus");
    RoadAutopilot& pilot = bus.addComponent<RoadAutopilot>();
    pilot.start(roundTheCorner(), boxOf(*engine.find("Depot")), 120.0);
    for (int i = 0; pilot.driving() && i < 130 * 60; ++i) engine.frame(1.0 / 60);
    EXPECT_EQ(pilot.status(), RoadAutopilot::Status::Arrived);
    const glm::vec3 end = bus.transform().position();
    engine.shutdown();
    return end;
}

TEST(RoadAutopilotDeterminism, TheSameDriveEndsInTheSamePlace) {
    const glm::vec3 a = drivenToTheDepot(), b = drivenToTheDepot();
    EXPECT_EQ(0, std::memcmp(&a, &b, sizeof a));
}

TEST_F(RoadAutopilotTest, FailsWithItsReasonAndLetsGoOfTheButtons) {
    struct Case {
        const char* name;
        std::vector<PathPoint> path;
        double seconds;
        void (*prepare)(Engine&);
        RoadAutopilot::Status status;
    };
    // A road 40 m to the side of the bus.
    auto aside = roundTheCorner();
    for (PathPoint& p : aside) p.position.x -= 40.0f;
    const Case cases[] = {
        {"time too short", roundTheCorner(), 20.0, nullptr, RoadAutopilot::Status::TimeUp},
        {"off the road", aside, 120.0, nullptr, RoadAutopilot::Status::OffRoad},
        {"blocked", roundTheCorner(), 120.0,
         [](Engine& e) { e.find("Barrier")->getComponent<BoxCollider>()->setTrigger(false); },
         RoadAutopilot::Status::Stuck},
        {"no path", {}, 120.0, nullptr, RoadAutopilot::Status::OffRoad},
        {"controls hidden", roundTheCorner(), 120.0,
         [](Engine& e) { e.find("DrivingControls")->setActive(false); },
         RoadAutopilot::Status::NoControls},
        {"control taken", roundTheCorner(), 120.0,
         [](Engine& e) {
             e.find("PlayerBus")->getComponent<VehicleController>()->canControl = false;
         },
         RoadAutopilot::Status::NoControls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.prepare) c.prepare(*engine);
        RoadAutopilot& pilot = drive(c.path, "Depot", c.seconds);
        EXPECT_EQ(pilot.status(), c.status) << static_cast<int>(pilot.status());
        EXPECT_FALSE(anyButtonHeld());
        if (!c.path.empty()) {
            EXPECT_GT(pilot.distanceToGo(), 10.0f);
        }
        if (c.status == RoadAutopilot::Status::TimeUp) {
            EXPECT_NEAR(pilot.elapsed(), 20.0, 0.05);
        }
    }
}

// A bus that draws its wheels (as every bus of the game does) still knows they touch the ground,
// so it holds itself parked on the ramp once a drive lets go of the pedals.
TEST_F(RoadAutopilotTest, ABusDrawingItsWheelsHoldsOnTheRamp) {
    GameObject& wheels = playerObject().createChild("wheels");
    for (int i = 0; i < 4; ++i) wheels.createChild("wheel" + std::to_string(i));
    player().findWheelObjects();
    playerObject().transform().setPositionAndRotation({-120, 4.4f, 0},
                                                      Transform::fromEuler({-8, 0, 0}));
    runSeconds(3.0);
    ASSERT_EQ(player().wheelsOnGround(), 4);
    const glm::vec3 at = playerObject().transform().position();
    runSeconds(5.0);
    EXPECT_LT(glm::distance(at, playerObject().transform().position()), 0.05f);
}

// Backing up and turning round on the open ground beside the runway (its legs are wide: the
// ground is clear), shifting with the gear as a player's selector would.
class ReversingTest : public RoadAutopilotTest {
  protected:
    using Leg = RoadAutopilot::Leg;
    static std::vector<PathPoint> line(std::initializer_list<glm::vec2> points) {
        std::vector<PathPoint> out;
        for (glm::vec2 p : points) out.push_back({{p.x, 0.0f, p.y}, 30.0f});
        return out;
    }
    // A quarter circle of `radius` round `centre` from heading `from` to `to` (degrees).
    static std::vector<PathPoint> arc(glm::vec2 centre, float radius, float from, float to) {
        std::vector<PathPoint> out;
        for (int i = 0; i <= 6; ++i) {
            const float a = glm::radians(from + (to - from) * static_cast<float>(i) / 6.0f);
            out.push_back(
                {{centre.x + radius * std::sin(a), 0.0f, centre.y + radius * std::cos(a)}, 30.0f});
        }
        return out;
    }
    RoadAutopilot& run(const std::vector<Leg>& legs, const TargetBox& box, double seconds) {
        RoadAutopilot& pilot = playerObject().addComponent<RoadAutopilot>();
        pilot.shift = [this](bool reverse) {
            ++shifts_;
            if (refuseShift_) return false;
            player().changeGear(reverse ? -1 : 0);
            return true;
        };
        pilot.start(legs, box, seconds);
        for (int i = 0; pilot.driving() && i < static_cast<int>((seconds + 5.0) / kFrame); ++i) {
            engine->frame(kFrame);
            lowest_ = std::min(lowest_, player().speed());
            if (pilot.reversing()) backedUp_ = true;
        }
        return pilot;
    }
    static TargetBox box(glm::vec2 at, float heading, glm::vec2 size) {
        return {{at.x, 1.5f, at.y},
                glm::angleAxis(glm::radians(heading), glm::vec3(0, 1, 0)),
                {size.x, 4.0f, size.y}};
    }
    float heading() {
        const glm::vec3 f = playerObject().transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    int shifts_ = 0;
    bool refuseShift_ = false;
    float lowest_ = 0.0f;
    bool backedUp_ = false;
};

TEST_F(ReversingTest, BacksIntoABoxBehindItFacingTheWayItCame) {
    // Forward 40 m up the runway, then back down 25 m into a 4 m box.
    const std::vector<Leg> legs{{line({{-60, -180}, {-60, -140}}), false},
                                {line({{-60, -140}, {-60, -165}}), true}};
    RoadAutopilot& pilot = run(legs, box({-60, -163}, 0, {6, 4}), 90.0);
    EXPECT_EQ(pilot.status(), RoadAutopilot::Status::Arrived) << static_cast<int>(pilot.status());
    EXPECT_TRUE(box({-60, -163}, 0, {6, 4}).covers(playerObject().transform().position()));
    EXPECT_LT(lowest_, -3.0f);  // it rolled backwards on its own power
    EXPECT_GT(lowest_, -10.0f);
    EXPECT_NEAR(heading(), 0.0f, 5.0f);
    EXPECT_EQ(shifts_, 1);
    EXPECT_LT(player().currentGear, 0);
    EXPECT_FALSE(anyButtonHeld());
}

TEST_F(ReversingTest, TurnsRoundInThreePoints) {
    // Right a quarter turn forwards, back a quarter turn so the rear swings north, then away
    // south: a U-turn in about 30 m where a forward U-turn needs 45.
    std::vector<PathPoint> first = line({{-60, -180}, {-60, -170}});
    const auto right = arc({-48, -170}, 12, -90, 0);
    first.insert(first.end(), right.begin() + 1, right.end());
    const std::vector<Leg> legs{{first, false},
                                {arc({-48, -146}, 12, 180, 270), true},
                                {line({{-60, -146}, {-60, -185}}), false}};
    RoadAutopilot& pilot = run(legs, box({-60, -180}, 180, {8, 4}), 120.0);
    EXPECT_EQ(pilot.status(), RoadAutopilot::Status::Arrived)
        << static_cast<int>(pilot.status()) << " leg " << pilot.leg();
    EXPECT_TRUE(backedUp_);
    EXPECT_EQ(shifts_, 2);
    // Facing back down the runway, still straightening out over the last few metres.
    EXPECT_NEAR(std::abs(heading()), 180.0f, 15.0f);
    EXPECT_NEAR(playerObject().transform().position().x, -60.0f, 2.5f);
    EXPECT_GE(player().currentGear, 0);
}

TEST_F(ReversingTest, AGearThatWillNotShiftStopsTheDriveAtTheLegsEnd) {
    refuseShift_ = true;
    const std::vector<Leg> legs{{line({{-60, -180}, {-60, -150}}), false},
                                {line({{-60, -150}, {-60, -170}}), true}};
    RoadAutopilot& pilot = run(legs, box({-60, -168}, 0, {6, 4}), 90.0);
    EXPECT_EQ(pilot.status(), RoadAutopilot::Status::NoGear);
    EXPECT_EQ(pilot.leg(), 1u);
    EXPECT_NEAR(playerObject().transform().position().z, -150.0f, 2.0f);
    EXPECT_FALSE(anyButtonHeld());
    // Without a way to shift at all, a reverse first leg cannot start.
    SetUp();
    RoadAutopilot& bare = playerObject().addComponent<RoadAutopilot>();
    bare.start({Leg{line({{-60, -180}, {-60, -190}}), true}}, box({-60, -188}, 0, {6, 4}), 30.0);
    EXPECT_EQ(bare.status(), RoadAutopilot::Status::NoGear);
}

}  // namespace
}  // namespace bl::test
