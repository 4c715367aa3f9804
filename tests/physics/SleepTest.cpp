#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/physics/PhysicsFixture.h"

namespace bl::test {
namespace {

class SleepTest : public PhysicsFixture {
  protected:
    // Three towers of four crates that settle and sleep; then a crate is knocked, a tower
    // loses its bottom crate, a crate lands on the pile and the ground moves, each after the
    // pile slept again. With `keeper` a kinematic body far away keeps the world awake, so
    // every step is a real one.
    static void buildStory(Scene& s, bool keeper) {
        ground(s);
        for (int i = 0; i < 12; ++i)
            box(s, "C" + std::to_string(i),
                {static_cast<float>(i % 3) * 2.0f, 2.0f + static_cast<float>(i / 3) * 2.0f, 0});
        if (keeper)
            box(s, "Keeper", {-500, 50, -500}).getComponent<Rigidbody>()->setKinematic(true);
    }

    struct Story {
        std::vector<float> poses;
        std::uint64_t restingSteps = 0;
        std::vector<std::uint64_t> restingAfterEachPart;
    };

    static Story playStory(Engine& e, bool keeper) {
        PhysicsWorld& w = PhysicsWorld::install(e);
        e.registerScene(0, "story", [keeper](Scene& s) { buildStory(s, keeper); });
        e.loadSceneAsync(0);
        e.frame(kFrame);
        Story story;
        auto run = [&](int frames) {
            for (int f = 0; f < frames; ++f) e.frame(kFrame);
            story.restingAfterEachPart.push_back(w.restingStepCount());
        };
        run(480);
        e.find("C10")->getComponent<Rigidbody>()->addForce({2, 0, 1}, ForceMode::Impulse);
        run(480);
        e.find("C0")->transform().setPosition({30, 3, 0});
        run(480);
        GameObject& late = e.createObject("C12");
        late.transform().setPosition({4.2f, 12, 0.3f});
        late.addComponent<BoxCollider>(glm::vec3(1));
        late.addComponent<Rigidbody>(2.0f);
        run(480);
        e.find("Ground")->transform().setPosition({0, -1.3f, 0});
        run(480);
        for (int i = 0; i <= 12; ++i) {
            const Transform& t = e.find("C" + std::to_string(i))->transform();
            const glm::vec3 p = t.position();
            const glm::quat q = t.rotation();
            story.poses.insert(story.poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        story.restingSteps = w.restingStepCount();
        return story;
    }
};

TEST_F(SleepTest, ASleepingWorldIsNotSteppedAndWakesAsIfItHadBeen) {
    const Story resting = playStory(*engine, false);
    Engine other(1);
    const Story stepped = playStory(other, true);

    // The pile slept between every two events, and only the world without the keeper rested.
    ASSERT_EQ(resting.restingAfterEachPart.size(), 5u);
    std::uint64_t before = 0;
    for (std::uint64_t n : resting.restingAfterEachPart) {
        EXPECT_GT(n, before);
        before = n;
    }
    EXPECT_EQ(stepped.restingSteps, 0u);

    ASSERT_EQ(resting.poses.size(), stepped.poses.size());
    EXPECT_EQ(0, std::memcmp(resting.poses.data(), stepped.poses.data(),
                             resting.poses.size() * sizeof(float)));
    // The knocked crate and the late one really moved, or equal poses would prove little.
    EXPECT_GT(resting.poses[10 * 7 + 0], 2.5f);
    EXPECT_LT(resting.poses[12 * 7 + 1], 11.0f);
}

TEST_F(SleepTest, AWorldWithATriggerOrADrivenBodyKeepsStepping) {
    loadScene([](Scene& s) {
        ground(s);
        box(s, "Crate", {0, 0.5f, 0});
        zone(s, "Zone", {10, 1, 0}, glm::vec3(2));
    });
    runSeconds(4.0);
    EXPECT_EQ(world.restingStepCount(), 0u);
    engine->find("Zone")->setActive(false);
    runSeconds(4.0);
    const std::uint64_t rested = world.restingStepCount();
    EXPECT_GT(rested, 0u);
    // A script move of a sleeping body makes real steps again, and the body falls.
    GameObject& crate = *engine->find("Crate");
    crate.transform().setPosition({0, 3, 0});
    runSeconds(0.3);
    EXPECT_LT(crate.transform().position().y, 2.9f);
    runSeconds(1.2);
    EXPECT_EQ(world.restingStepCount(), rested);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace bl::test
