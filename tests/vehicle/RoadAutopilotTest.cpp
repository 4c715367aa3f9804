#include <gtest/gtest.h>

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
        }
        return pilot;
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
    // The same drive at 60 and 30 frames a second: the autopilot works in physics steps.
    for (const double frame : {kFrame, 1.0 / 30.0}) {
        SCOPED_TRACE(frame);
        SetUp();
        RoadAutopilot& pilot = drive(roundTheCorner(), "Depot", 120.0, frame);
        EXPECT_EQ(pilot.status(), RoadAutopilot::Status::Arrived)
            << static_cast<int>(pilot.status()) << " after " << pilot.elapsed() << " s, "
            << pilot.distanceToGo() << " m to go";
        EXPECT_TRUE(standsIn("Depot"));
        EXPECT_LT(pilot.elapsed(), 80.0);
    }
}

}  // namespace
}  // namespace bl::test
