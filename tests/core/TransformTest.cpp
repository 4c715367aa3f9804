/*
 * Checks rotation maths directly on Transform's static functions, and parent chains, lookups and
 * the main-thread queue through a running engine. The engine tests build a small scene with
 * loadScene, change it, and read the result back at once or after a step(). The random source is
 * tested without an engine, by running two generators side by side.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <thread>

#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

// Compares each component within an absolute tolerance, since rotations leave rounding errors. A
// failure is reported at the line inside this helper, so the printed vectors are what tells one
// call from another.
void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps)))
        << "(" << a.x << "," << a.y << "," << a.z << ") vs (" << b.x << "," << b.y << "," << b.z
        << ")";
}

TEST(TransformMath, EulerAnglesRoundTripAndFollowYawPitchRollOrder) {
    // Angles are compared as numbers, not as rotations: 350 must come back as 350, not as -10,
    // though both are the same turn. Pitch stops at 80, short of the 90 degrees where yaw and roll
    // turn about the same axis and can't be told apart.
    const std::vector<glm::vec3> angles{{0, 0, 0},  {0, 90, 0},    {30, 0, 0},
                                        {0, 0, 45}, {10, 200, 30}, {80, 10, 350}};
    for (const auto& a : angles) expectNear(Transform::toEuler(Transform::fromEuler(a)), a);
    // Positive yaw turns the forward axis towards +X (to the right).
    expectNear(Transform::fromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    // Positive pitch tips the forward axis down.
    expectNear(Transform::fromEuler({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
}

class TransformTest : public EngineFixture {};

TEST_F(TransformTest, WorldPlacementFollowsTheParentChainAndReparentingKeepsIt) {
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    loadScene([&](Scene& s) {
        parent = &s.createRoot("parent");
        child = &parent->createChild("child");
    });
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    child->transform().setLocalPosition({0, 0, 2});
    // The parent's yaw of 90 turns the local offset (0, 0, 2) into (2, 0, 0); adding the parent's
    // (10, 0, 0) gives (12, 0, 0).
    expectNear(child->transform().position(), {12, 0, 0});
    expectNear(child->transform().forward(), {1, 0, 0});

    const auto versionBefore = child->transform().worldVersion();
    parent->transform().translate({0, 1, 0}, true);
    EXPECT_GT(child->transform().worldVersion(), versionBefore) << "a parent move moves the child";
    expectNear(child->transform().position(), {12, 1, 0});

    // As a root the child has no parent to be relative to, so its local position must be rewritten
    // from (0, 0, 2) to the world value (12, 1, 0). The scene then counts two roots.
    child->setParent(nullptr);
    expectNear(child->transform().position(), {12, 1, 0});
    expectNear(child->transform().localPosition(), {12, 1, 0});
    EXPECT_EQ(engine->activeScene()->rootCount(), 2u);
}

TEST_F(TransformTest, LookupsByNameTagChildNameAndIndex) {
    loadScene([](Scene& s) {
        GameObject& a = s.createRoot("a");
        a.setTag("Player");
        GameObject& b = a.createChild("b");
        b.createChild("c");
        GameObject& off = s.createRoot("off");
        off.setActive(false);
        // Shares the tag with "a" but is inactive, so the tag search below must give 1 and not 2.
        off.setTag("Player");
    });
    EXPECT_EQ(engine->find("c")->name(), "c");
    EXPECT_EQ(engine->find("off"), nullptr) << "find sees active objects only";
    EXPECT_EQ(engine->findAllWithTag("Player").size(), 1u);
    EXPECT_NE(engine->findPath("off", true), nullptr);
    GameObject* a = engine->find("a");
    EXPECT_EQ(a->findChild("b")->name(), "b");
    EXPECT_EQ(a->findChild("c"), nullptr) << "children by name are direct children";
    EXPECT_EQ(a->findPath("b/c")->name(), "c");
    EXPECT_EQ(a->child(0).name(), "b");
    EXPECT_THROW(a->child(1), std::out_of_range);
}

TEST(RandomSource, RangesAndDeterminism) {
    Random r1(42), r2(42);
    for (int i = 0; i < 1000; ++i) {
        const int v = r1.range(0, 3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
        EXPECT_EQ(v, r2.range(0, 3));
        const float f = r1.range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
        // The value is unused, but r2 must draw whenever r1 does; otherwise the two sequences fall
        // out of step and the next integer comparison fails.
        r2.range(1.0f, 2.0f);
    }
    EXPECT_EQ(r1.range(5, 5), 5) << "an empty range gives its minimum";
    EXPECT_EQ(Random(1).range(0.0f, 0.0f), 0.0f);
}

TEST_F(TransformTest, MainThreadQueueRunsPostedWorkOnTheNextFrame) {
    loadScene([](Scene&) {});
    int ran = 0;
    std::thread worker([&] { engine->mainThread().post([&] { ++ran; }); });
    // Joining first means the post has completed and the plain int is read without a race; the
    // work itself still waits for step().
    worker.join();
    EXPECT_EQ(ran, 0);
    step();
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace bl::test
