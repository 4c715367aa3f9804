/*
 * Plays small rigid-body scenes through the engine and compares the resulting transforms and
 * velocities with values worked out by hand, or with another run. A test builds its scene in a
 * callback, lets time pass, then finds the objects by name and reads them back. Changes made
 * through a transform or a Rigidbody need a step before their physical result can be read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/physics/PhysicsFixture.h"

namespace bl::test {
namespace {

class BodyTest : public PhysicsFixture {};

TEST_F(BodyTest, DynamicBoxFallsAndRestsOnTheGround) {
    loadScene([](Scene& s) {
        ground(s);
        box(s, "Box", {0, 5, 0});
    });
    runSeconds(3.0);
    const GameObject& b = *engine->find("Box");
    // The centre of a unit box rests half its height above the ground top, at 0.5.
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(b.getComponent<Rigidbody>()->velocity().y, 0.0f, 0.05f);
}

TEST_F(BodyTest, KinematicBodyFollowsItsTransformUntilMadeDynamic) {
    loadScene([](Scene& s) {
        ground(s);
        box(s, "Box", {0, 5, 0}).getComponent<Rigidbody>()->setKinematic(true);
    });
    runSeconds(1.0);
    GameObject& b = *engine->find("Box");
    EXPECT_FLOAT_EQ(b.transform().position().y, 5.0f);

    b.transform().setPosition({3, 5, 0});
    step();
    // The ray falls from y = 10 at x = 3. It meets the box first only if the step carried the new
    // transform into the physics world; a collider left at x = 0 would let it reach the ground.
    auto hit = world.raycast({3, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->gameObject(), &b);

    b.getComponent<Rigidbody>()->setKinematic(false);
    runSeconds(2.0);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(b.transform().position().x, 3.0f, 0.01f);
}

TEST_F(BodyTest, MovingADynamicBodysObjectTeleportsTheBody) {
    loadScene([](Scene& s) {
        ground(s);
        box(s, "Box", {0, 0.5f, 0});
    });
    runSeconds(0.5);
    GameObject& b = *engine->find("Box");
    b.transform().setPosition({10, 3, 0});
    runSeconds(2.0);
    EXPECT_NEAR(b.transform().position().x, 10.0f, 0.01f);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.02f);
}

struct ForceCase {
    ForceMode mode;
    glm::vec3 amount;
};

TEST_F(BodyTest, EachForceModeGivesItsVelocityChange) {
    // A 2 kg body without gravity; every case should add 5 m/s along x in one step.
    const ForceCase cases[] = {{ForceMode::VelocityChange, {5, 0, 0}},
                               {ForceMode::Impulse, {10, 0, 0}},
                               {ForceMode::Force, {500, 0, 0}},
                               {ForceMode::Acceleration, {250, 0, 0}}};
    loadScene([](Scene& s) { box(s, "Box", {0, 50, 0}, glm::vec3(1), 2.0f); });
    Rigidbody& rb = *engine->find("Box")->getComponent<Rigidbody>();
    rb.setUseGravity(false);
    for (const ForceCase& c : cases) {
        // The cases share one body, so speed left from the case before would add to the next.
        rb.setVelocity(glm::vec3(0));
        rb.addForce(c.amount, c.mode);
        // The amounts fit this step length and the mass of 2: 10 / 2, 500 * 0.02 / 2 and 250 *
        // 0.02 all give 5.
        world.physicsStep(0.02);
        EXPECT_NEAR(rb.velocity().x, 5.0f, 1e-4f) << static_cast<int>(c.mode);
    }
}

// Needs scene 0 registered with B0 to B29. Runs 240 frames, 4 seconds, and returns the positions
// in index order.
std::vector<glm::vec3> positionsAfterTumble(Engine& engine) {
    engine.loadSceneAsync(0);
    for (int i = 0; i < 240; ++i) engine.frame(1.0 / 60);
    std::vector<glm::vec3> out;
    for (int i = 0; i < 30; ++i)
        out.push_back(engine.find("B" + std::to_string(i))->transform().position());
    return out;
}

TEST_F(BodyTest, SameSceneGivesTheSamePositionsBitForBitOnEveryLoad) {
    engine->registerScene(0, "tumble", [](Scene& s) {
        // The shifts in x and z make the stack uneven. B29 starts at y = 1 + 29 * 1.1 = 32.9.
        ground(s);
        for (int i = 0; i < 30; ++i)
            box(s, "B" + std::to_string(i), {(i % 3) * 0.6f, 1.0f + i * 1.1f, (i % 2) * 0.3f});
    });
    const auto first = positionsAfterTumble(*engine);
    const auto second = positionsAfterTumble(*engine);
    Engine other(7);
    PhysicsWorld::install(other);
    other.registerScene(0, "tumble", [](Scene& s) {
        ground(s);
        for (int i = 0; i < 30; ++i)
            box(s, "B" + std::to_string(i), {(i % 3) * 0.6f, 1.0f + i * 1.1f, (i % 2) * 0.3f});
    });
    const auto third = positionsAfterTumble(other);
    ASSERT_EQ(first.size(), second.size());
    // Compares raw bits, so even a last-digit rounding difference fails.
    EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(glm::vec3)));
    EXPECT_EQ(0, std::memcmp(first.data(), third.data(), first.size() * sizeof(glm::vec3)));
    // The pile really moved, or the comparison would prove nothing.
    EXPECT_LT(first[29].y, 20.0f);
}

}  // namespace
}  // namespace bl::test
