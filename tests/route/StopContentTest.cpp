/*
 * Checks the animation clips on every gameplay bus without playing a level. The fixture builds the
 * buses into one scene, and play() steps the animators of a hook's people by hand, recording for
 * each person when they move, appear and vanish, and where they stand. The tests compare those
 * tracks with the time windows the stops allow and with the distance people must keep. The last
 * test steps the bus's own animator and checks that it tilts the body alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Animator.h"
#include "platform/vehicle/VehiclePackage.h"
#include "scenes/BusWash.h"
#include "scenes/GameplayBuses.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;
// Seconds from the start of the clips: boarding and alighting must be over when the door closes at
// 12, greeting at 14.
constexpr float kDoorWindow = 12.0f, kGreetingWindow = 14.0f;

class StopContentTest : public EngineFixture {
  protected:
    void SetUp() override {
        loadScene([this](Scene& s) {
            PhysicsWorld::install(s.engine());
            VehiclePackage::install(s.engine());
            GameObject& parent = s.createRoot("busparent");
            for (int b = 0; b < GameplayBuses::kCount; ++b)
                buses.push_back(&GameplayBuses::buildBus(parent, b));
        });
    }
    // Plain pointers to buses built inside the scene; this list does not own them.
    std::vector<GameObject*> buses;
};

// What each person of a hook does while its clip plays, sampled every frame.
struct Track {
    // Times in seconds, with -1 for "never happened". A negative gone therefore means the person
    // was still in sight at the end.
    float moves = -1.0f, shown = -1.0f, gone = -1.0f;
    std::vector<glm::vec3> at;
    std::vector<bool> visible;
};

// Returns one track per child, in child order. A child without an animator records a failure and
// gives an empty list, which the callers' size checks then catch; a fatal assertion cannot be used
// here because the function returns a value.
std::vector<Track> play(GameObject& hook, float seconds) {
    std::vector<Track> out(hook.childCount());
    std::vector<Animator*> animators;
    std::vector<glm::vec3> start;
    for (std::size_t i = 0; i < hook.childCount(); ++i) {
        Animator* a = hook.child(i).getComponent<Animator>();
        EXPECT_NE(a, nullptr) << hook.child(i).name();
        if (!a) return {};
        a->onFirstFrame();
        animators.push_back(a);
        // Read after onFirstFrame, so movement is measured from the pose the animator leaves at
        // the start.
        start.push_back(hook.child(i).transform().localPosition());
    }
    for (float t = 0.0f; t <= seconds; t += kDt) {
        for (std::size_t i = 0; i < animators.size(); ++i) {
            // The first step advances by zero, so sample 0 is the pose at time 0 and sample n is
            // the pose n sixtieths of a second in.
            animators[i]->advance(t == 0.0f ? 0.0f : kDt);
            const Transform& tr = hook.child(i).transform();
            Track& k = out[i];
            // The clips hide a person by shrinking them, so a scale above one half counts as
            // visible.
            const bool visible = tr.localScale().x > 0.5f;
            if (k.moves < 0 && glm::distance(tr.localPosition(), start[i]) > 0.05f) k.moves = t;
            if (k.shown < 0 && visible) k.shown = t;
            // Keeps only the first disappearance after having been seen. Someone still hidden at
            // the start has not gone.
            if (k.shown >= 0 && k.gone < 0 && !visible) k.gone = t;
            k.at.push_back(tr.localPosition());
            k.visible.push_back(visible);
        }
    }
    return out;
}

// No two people who are both in sight ever stand in each other.
float closestApproach(const std::vector<Track>& people) {
    // Stays at 1e9 when no two people are in sight together, which passes any minimum distance.
    // Frames where either is hidden are skipped, since hidden people may share a spot. The tracks
    // from one play() call have equal length, so one frame index fits both.
    float closest = 1e9f;
    for (std::size_t a = 0; a < people.size(); ++a)
        for (std::size_t b = a + 1; b < people.size(); ++b)
            for (std::size_t f = 0; f < people[a].at.size(); ++f)
                if (people[a].visible[f] && people[b].visible[f])
                    closest = std::min(closest, glm::distance(people[a].at[f], people[b].at[f]));
    return closest;
}

TEST_F(StopContentTest, BoardersLeaveTheQueueOneAfterAnotherAndAreAboardBeforeTheDoorCloses) {
    const struct {
        const char* hook;
        std::size_t people;
    } cases[] = {{"Pick", 3}, {"Pick1", 2}, {"Pick2", 4}};
    for (GameObject* bus : buses)
        for (const auto& c : cases) {
            SCOPED_TRACE(bus->name() + "/" + c.hook);
            GameObject& hook = *bus->findChild(c.hook);
            ASSERT_EQ(hook.childCount(), c.people);
            const auto people = play(hook, kDoorWindow);
            ASSERT_EQ(people.size(), c.people);
            for (std::size_t i = 0; i < people.size(); ++i) {
                // Exact zero is right here: a boarder visible in the first sample has shown set
                // from t = 0.
                EXPECT_EQ(people[i].shown, 0.0f) << i;
                EXPECT_GT(people[i].gone, 0.0f) << i << " still outside when the door closes";
                // The first in the queue has nobody to wait for. Each later one must set off at
                // least 1.5 s after the one ahead: if the first leaves at 1.0 s, the second may
                // not leave before 2.5 s.
                if (i == 0) continue;
                EXPECT_GE(people[i].moves, people[i - 1].moves + 1.5f) << i;
                EXPECT_GT(people[i].gone, people[i - 1].gone) << i;
            }
            EXPECT_GE(closestApproach(people), 0.5f);
        }
}

TEST_F(StopContentTest, AlightersStepDownOneAfterAnotherAndEndApartOnTheKerb) {
    for (GameObject* bus : buses) {
        SCOPED_TRACE(bus->name());
        const auto people = play(*bus->findChild("Drop"), kDoorWindow);
        ASSERT_EQ(people.size(), 3u);
        for (std::size_t i = 0; i < people.size(); ++i) {
            EXPECT_GT(people[i].shown, 0.0f) << i;
            // Negative means they never vanish: people who got off must stay in sight on the kerb.
            EXPECT_LT(people[i].gone, 0.0f) << i;
            EXPECT_TRUE(people[i].visible.back()) << i;
            if (i > 0) {
                EXPECT_GE(people[i].shown, people[i - 1].shown + 1.5f) << i;
            }
        }
        EXPECT_GE(closestApproach(people), 0.5f);
        // All of them out of the door's way by the time it closes.
        const glm::vec3 door = people[0].at.front();
        for (const auto& p : people) EXPECT_GT(glm::distance(p.at.back(), door), 2.5f);
    }
}

TEST_F(StopContentTest, GreetersReachTheDoorInsideTheGreetingWindow) {
    for (GameObject* bus : buses)
        for (const char* hook : {"cometoshake", "cometoshake1"}) {
            SCOPED_TRACE(bus->name() + "/" + hook);
            GameObject& greeter = bus->findChild(hook)->child(0);
            const auto people = play(*bus->findChild(hook), kGreetingWindow + 1.0f);
            ASSERT_EQ(people.size(), 1u);
            // The index of a sample just inside the 14 s window, close to 839. The clip is played
            // a second longer, so comparing this sample with the last one shows whether the
            // greeter was still walking.
            const std::size_t window = static_cast<std::size_t>(kGreetingWindow / kDt) - 1;
            EXPECT_LT(glm::distance(people[0].at[window], people[0].at.back()), 1e-3f)
                << greeter.name() << " still walking after the window";
            // Still -1 if the greeter never left the start, so this rules out passing the check
            // above by standing still.
            EXPECT_GT(people[0].moves, -1.0f);
        }
}

TEST_F(StopContentTest, TheBusWashAnimatorRocksTheBodyAndLeavesTheBusWhereTheWashPutsIt) {
    for (GameObject* bus : buses) {
        SCOPED_TRACE(bus->name());
        Animator* a = bus->getComponent<Animator>();
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->enabled());  // until the wash enables it
        GameObject& body = *bus->children().front();
        const glm::quat rest = body.transform().localRotation();
        // The angle in degrees between two rotations is twice the arc cosine of their dot product:
        // 0.9999 gives about 1.6. The absolute value is needed because q and -q are the same
        // rotation, and the cap at 1 keeps rounding from making acos return NaN.
        auto tilt = [&] {
            const float d =
                std::min(1.0f, std::abs(glm::dot(rest, body.transform().localRotation())));
            return glm::degrees(2.0f * std::acos(d));
        };
        const glm::vec3 place = bus->transform().localPosition();
        const glm::vec3 heading = bus->transform().localEulerAngles();
        // The animator stays disabled; calling it directly runs the clip without the wash.
        a->onFirstFrame();
        EXPECT_EQ(a->currentState(), "wash");
        float most = 0.0f;
        // One second past the pass, so the final check sees the body after the rocking has died
        // down.
        for (float t = 0.0f; t < BusWash::kPass + 1.0f; t += kDt) {
            a->advance(kDt);
            most = std::max(most, tilt());
            // Compared exactly on each step: a clip that wrote to the bus itself, however
            // slightly, would fight the wash that moves it. The fatal form stops at the first bad
            // step.
            ASSERT_EQ(bus->transform().localPosition(), place);
            ASSERT_EQ(bus->transform().localEulerAngles(), heading);
        }
        EXPECT_GT(most, 0.5f);
        EXPECT_LT(most, 3.0f);
        EXPECT_LT(tilt(), 0.05f);
    }
}

}  // namespace
}  // namespace bl::test
