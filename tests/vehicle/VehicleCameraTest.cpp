#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/VehicleCamera.h"
#include "tests/vehicle/ProvingGroundFixture.h"

namespace bl::test {
namespace {

// The proving ground's camera on the player bus, parked at a yaw so that no axis is trivial.
class VehicleCameraTest : public ProvingGroundFixture {
  public:
    static constexpr float kYaw = 30.0f;

    void SetUp() override {
        ProvingGroundFixture::SetUp();
        playerObject().transform().setPositionAndRotation({-60, 1.2f, -180},
                                                          Transform::fromEuler({0, kYaw, 0}));
        runSeconds(3.0);
    }
    VehicleCamera& camera() {
        return *engine->find("VehicleCamera")->getComponent<VehicleCamera>();
    }
    Transform& cam() { return camera().transform(); }
    const Transform& bus() { return playerObject().transform(); }
    glm::vec3 busLocal(const glm::vec3& world) { return bus().inverseTransformPoint(world); }
    // topHeight above the ground point `lead` metres along the bus's level heading.
    glm::vec3 overhead(float lead) {
        const glm::vec3 f = bus().forward();
        return bus().position() + glm::normalize(glm::vec3(f.x, 0, f.z)) * lead +
               glm::vec3(0, camera().topHeight, 0);
    }
    // How far the camera's view direction is off the direction to `point`, as 1 - cosine.
    float offAxis(const glm::vec3& point) {
        return 1.0f - glm::dot(cam().forward(), glm::normalize(point - cam().position()));
    }
    using ProvingGroundFixture::runSeconds;
    GameObject& wall(const glm::vec3& localCentre, const glm::vec3& size) {
        GameObject& w = engine->createObject("Wall");
        w.transform().setPositionAndRotation(bus().transformPoint(localCentre), bus().rotation());
        w.addComponent<BoxCollider>(size);
        return w;
    }
};

TEST_F(VehicleCameraTest, ChaseSettlesBehindAndAboveTheBusLookingAtIt) {
    const VehicleCamera& c = camera();
    const glm::vec3 local = busLocal(cam().position());
    EXPECT_NEAR(local.x, 0.0f, 0.2f);
    EXPECT_NEAR(local.z, -c.distance, 0.3f);
    EXPECT_NEAR(cam().position().y - bus().position().y, c.height, 0.3f);
    EXPECT_LT(offAxis(bus().position() + glm::vec3(0, 1.5f, 0)), 1e-4f);
    EXPECT_FALSE(camera().occluded());
}

TEST_F(VehicleCameraTest, ChaseFollowsATurnedBusSmoothlyAtAnyFrameRate) {
    const double rates[] = {30.0, 60.0, 144.0};
    glm::vec3 afterHalfSecond[3];
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(rates[r]);
        if (r > 0) SetUp();
        // The bus is snapped round to face the other way: the wanted spot jumps 2 × distance.
        playerObject().transform().setRotation(Transform::fromEuler({0, kYaw + 180.0f, 0}));
        const double dt = 1.0 / rates[r];
        const float gap = 2.0f * camera().distance;
        float largest = 0.0f;
        for (int i = 0; i < static_cast<int>(3.0 * rates[r]); ++i) {
            const glm::vec3 before = cam().position();
            engine->frame(dt);
            largest = std::max(largest, glm::distance(before, cam().position()));
            if (i + 1 == static_cast<int>(0.5 * rates[r])) afterHalfSecond[r] = cam().position();
        }
        // Exponential follow: never faster than followSpeed × the gap.
        EXPECT_LT(largest, 1.05f * camera().followSpeed * gap * static_cast<float>(dt));
        EXPECT_GT(largest, 0.0f);
        const glm::vec3 local = busLocal(cam().position());
        EXPECT_NEAR(local.z, -camera().distance, 0.3f);
        EXPECT_NEAR(local.x, 0.0f, 0.2f);
        EXPECT_LT(offAxis(bus().position() + glm::vec3(0, 1.5f, 0)), 1e-4f);
    }
    // Halfway there after the same time, whatever the frame rate.
    EXPECT_LT(glm::distance(afterHalfSecond[0], afterHalfSecond[1]), 0.5f);
    EXPECT_LT(glm::distance(afterHalfSecond[2], afterHalfSecond[1]), 0.5f);
}

struct ModeCase {
    const char* name;
    VehicleCamera::Mode mode;
    // Checks the camera after one frame in the mode; `before` is where it was.
    std::function<void(VehicleCameraTest&, const glm::vec3& before)> check;
};

TEST_F(VehicleCameraTest, EachModePutsTheCameraWhereItSays) {
    using M = VehicleCamera::Mode;
    const auto riding = [](glm::vec3 VehicleCamera::*offset) {
        return [offset](VehicleCameraTest& t, const glm::vec3&) {
            EXPECT_LT(glm::distance(t.cam().position(), t.bus().transformPoint(t.camera().*offset)),
                      1e-3f);
            EXPECT_GT(glm::dot(t.cam().forward(), t.bus().forward()), 0.9999f);
        };
    };
    const ModeCase cases[] = {
        {"first person", M::FirstPerson, riding(&VehicleCamera::firstPersonOffset)},
        {"wheel", M::Wheel, riding(&VehicleCamera::wheelOffset)},
        {"fixed", M::Fixed,
         [](VehicleCameraTest& t, const glm::vec3& before) {
             EXPECT_LT(glm::distance(t.cam().position(), before), 1e-4f);
             EXPECT_LT(t.offAxis(t.bus().position()), 1e-5f);
         }},
        {"cinematic", M::Cinematic,
         [](VehicleCameraTest& t, const glm::vec3&) {
             const glm::vec3 d = t.cam().position() - t.bus().position();
             EXPECT_NEAR(glm::length(glm::vec2(d.x, d.z)), t.camera().distance, 1e-3f);
             EXPECT_NEAR(d.y, t.camera().height, 1e-3f);
             EXPECT_LT(t.offAxis(t.bus().position()), 1e-5f);
             // It circles the bus at cinematicSpeed.
             const glm::vec2 was(d.x, d.z);
             t.runSeconds(1.0);
             const glm::vec3 e = t.cam().position() - t.bus().position();
             const glm::vec2 now(e.x, e.z);
             const float turned = glm::degrees(std::acos(
                 glm::clamp(glm::dot(glm::normalize(was), glm::normalize(now)), -1.0f, 1.0f)));
             EXPECT_NEAR(turned, t.camera().cinematicSpeed, 0.5f);
         }},
        {"top", M::Top,
         [](VehicleCameraTest& t, const glm::vec3&) {
             EXPECT_LT(glm::distance(t.cam().position(), t.overhead(t.camera().topLead)), 1e-3f);
             EXPECT_GT(-t.cam().forward().y, 0.9999f);
             // The top of the picture is the bus's heading.
             EXPECT_GT(glm::dot(t.cam().up(), t.bus().forward()), 0.999f);
         }},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        camera().mode = VehicleCamera::Mode::ThirdPerson;
        runSeconds(3.0);
        const glm::vec3 before = cam().position();
        camera().mode = c.mode;
        step();
        c.check(*this, before);
        EXPECT_EQ(camera().mode, c.mode);
    }
}

// The top view is the reversing camera: it centres on the ground the bus is heading for, ahead
// in a forward gear and behind in reverse, so the bay being backed into is in the picture.
TEST_F(VehicleCameraTest, TopViewLeadsTheWayTheGearDrives) {
    struct Case {
        int gear;
        float lead;  // along the bus's heading, in topLead
    };
    const Case cases[] = {{0, 1.0f}, {2, 1.0f}, {-1, -1.0f}};
    VehicleController& driven = *playerObject().getComponent<VehicleController>();
    camera().mode = VehicleCamera::Mode::Top;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gear);
        driven.changeGear(c.gear);
        step();
        EXPECT_LT(glm::distance(cam().position(), overhead(c.lead * camera().topLead)), 1e-3f);
        EXPECT_GT(-cam().forward().y, 0.9999f);
        EXPECT_GT(glm::dot(cam().up(), bus().forward()), 0.999f);
    }
}

TEST_F(VehicleCameraTest, WallBehindTheBusPullsTheChaseCameraInFrontOfIt) {
    // 9 m behind the bus (its tail is at 6.3 m), wider and taller than the camera could see past.
    wall({0, 0, -9.0f}, {30, 40, 0.4f});
    for (const bool occlusion : {true, false}) {
        SCOPED_TRACE(occlusion);
        camera().useOcclusion = occlusion;
        bool everHidden = false;
        for (int i = 0; i < 2 * 60; ++i) {
            step();
            // Not even for the first frame does the wall hide the bus.
            everHidden = everHidden || camera().occluded();
        }
        const glm::vec3 local = busLocal(cam().position());
        if (occlusion) {
            EXPECT_FALSE(everHidden);
            EXPECT_GT(local.z, -9.0f + 0.2f);
            EXPECT_LT(local.z, -6.3f);  // still behind the bus's tail
            EXPECT_LT(offAxis(bus().position() + glm::vec3(0, 1.5f, 0)), 1e-4f);
        } else {
            EXPECT_TRUE(camera().occluded());
            EXPECT_NEAR(local.z, -camera().distance, 0.3f);
        }
    }
}

TEST_F(VehicleCameraTest, WheelViewFallsBackToTheChaseWhileHiddenAndComesBack) {
    camera().mode = VehicleCamera::Mode::Wheel;
    const auto wheelSpot = [this] { return bus().transformPoint(camera().wheelOffset); };
    step();
    ASSERT_LT(glm::distance(cam().position(), wheelSpot()), 1e-3f);
    // A post right beside the bus, between its centre and the wheel camera.
    GameObject& post = wall({1.42f, 0, 3.0f * 1.42f / 1.6f}, {0.1f, 6, 1.0f});
    runSeconds(3.0);
    EXPECT_FALSE(camera().occluded());
    EXPECT_LT(busLocal(cam().position()).z, -5.0f);
    EXPECT_EQ(camera().mode, VehicleCamera::Mode::Wheel);
    engine->destroy(post);
    runSeconds(0.5);
    EXPECT_LT(glm::distance(cam().position(), wheelSpot()), 1e-3f);
}

// The race keeps the wheel view the whole way, hidden or not.
TEST_F(VehicleCameraTest, WheelViewThatMayNotFallBackStaysWhileHidden) {
    camera().mode = VehicleCamera::Mode::Wheel;
    camera().wheelViewFallsBack = false;
    wall({1.42f, 0, 3.0f * 1.42f / 1.6f}, {0.1f, 6, 1.0f});
    for (int i = 0; i < 90; ++i) {
        step();
        ASSERT_LT(glm::distance(cam().position(), bus().transformPoint(camera().wheelOffset)),
                  1e-3f)
            << i;
    }
    EXPECT_TRUE(camera().occluded());
    EXPECT_EQ(camera().mode, VehicleCamera::Mode::Wheel);
}

}  // namespace
}  // namespace bl::test
