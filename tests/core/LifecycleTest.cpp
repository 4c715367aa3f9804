/*
 * Checks the order and the limits of behaviour callbacks by comparing lists of "id:callback"
 * entries that Probe components write. Scenes are built in a function given to loadScene, which
 * also runs the first frame, so first-frame events are there when it returns; step then runs
 * further frames. The cases cover load order, activation from inside a callback, deactivation,
 * destruction at the end of the frame, and exceptions thrown by callbacks and templates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "tests/core/Probe.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

using Events = std::vector<std::string>;

class LifecycleTest : public EngineFixture {
  protected:
    Events events;
    // Gives the ids of the entries for one callback, in the order they happened. The extra 1 cut
    // off is the colon: with "first", "x:first" becomes "x". The size test keeps the subtraction
    // from going below zero.
    Events only(const std::string& suffix) const {
        Events out;
        for (const auto& e : events)
            if (e.size() > suffix.size() &&
                e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(e.substr(0, e.size() - suffix.size() - 1));
        return out;
    }
    // Returns events.size() when the entry is missing, so a missing entry compares as later than
    // any present one.
    std::size_t indexOf(const std::string& e) const {
        return static_cast<std::size_t>(std::find(events.begin(), events.end(), e) -
                                        events.begin());
    }
};

TEST_F(LifecycleTest, WholeSceneLoadsAndActivatesBeforeAnyFirstFrame) {
    loadScene([this](Scene& s) {
        s.createRoot("a").addComponent<Probe>(events, "a");
        GameObject& b = s.createRoot("b");
        b.addComponent<Probe>(events, "b");
        b.createChild("c").addComponent<Probe>(events, "c");
    });
    const Events expectedStart{"a:load",     "a:activate", "b:load",  "b:activate", "c:load",
                               "c:activate", "a:first",    "b:first", "c:first"};
    // Stops the test if there are too few events, since the next line takes nine from the front.
    // Later entries, such as per-frame ones, are not compared.
    ASSERT_GE(events.size(), expectedStart.size());
    EXPECT_EQ(Events(events.begin(), events.begin() + 9), expectedStart);
}

// Lower execution order runs first and equal orders keep hierarchy order: x 1, y 0, z 1 gives y,
// x, z.
TEST_F(LifecycleTest, FirstFramesRunInExecutionOrderThenHierarchyOrder) {
    struct Case {
        std::vector<std::pair<std::string, int>> objects;  // in hierarchy order, with their order
        Events expected;
    };
    const std::vector<Case> cases{
        {{{"x", 0}, {"y", 0}, {"z", 0}}, {"x", "y", "z"}},
        {{{"x", 5}, {"y", -5}, {"z", 0}}, {"y", "z", "x"}},
        {{{"x", 1}, {"y", 0}, {"z", 1}}, {"y", "x", "z"}},
    };
    for (const auto& c : cases) {
        // The list still holds entries from the case before, which would mix with this one's.
        events.clear();
        // The position in the table, found by pointer difference, so c has to stay a reference. It
        // serves as the scene's index and labels a failure.
        int index = static_cast<int>(&c - cases.data());
        loadScene(
            [&](Scene& s) {
                for (const auto& [name, order] : c.objects)
                    s.createRoot(name).addComponent<Probe>(events, name, order);
            },
            index);
        EXPECT_EQ(only("first"), c.expected) << "case " << index;
    }
}

TEST_F(LifecycleTest, ActivatingFromACallbackRunsItsCallbacksInsideThatCall) {
    loadScene([this](Scene& s) {
        GameObject& hidden = s.createRoot("hidden");
        // Made inactive before the probe is added, so nothing of it loads until the hook turns it
        // on.
        hidden.setActive(false);
        hidden.addComponent<Probe>(events, "hidden");
        Probe& director = s.createRoot("director").addComponent<Probe>(events, "director");
        // Captured by value in the hook, which runs after this builder and its locals are gone.
        Ref<GameObject> target(hidden);
        director.onLoadHook = [this, target] {
            events.push_back("before");
            target->setActive(true);
            events.push_back("after");
        };
    });
    // The hidden object's load and activate come between "before" and "after", so setActive runs
    // them before it returns. The director's own activate waits until its load, hook included, is
    // done.
    const Events expected{"director:load",   "before", "hidden:load",
                          "hidden:activate", "after",  "director:activate"};
    EXPECT_EQ(Events(events.begin(), events.begin() + 6), expected);
}

TEST_F(LifecycleTest, DeactivationStopsRoutinesOfEverythingThatBecameInactive) {
    // Counts the frames on which its endless routine resumes, so a stopped routine shows as a
    // count that stands still.
    struct Ticker : Behaviour {
        int ticks = 0;
        void onFirstFrame() override { startRoutine(run()); }
        Routine run() {
            for (;;) {
                co_await NextFrame{};
                ++ticks;
            }
        }
    };
    Ticker* parentTicker = nullptr;
    Ticker* childTicker = nullptr;
    Ticker* otherTicker = nullptr;
    GameObject* parent = nullptr;
    loadScene([&](Scene& s) {
        parent = &s.createRoot("parent");
        parentTicker = &parent->addComponent<Ticker>();
        childTicker = &parent->createChild("child").addComponent<Ticker>();
        otherTicker = &s.createRoot("other").addComponent<Ticker>();
    });
    step(3);
    // The three tickers start on the same frame and so have equal counts here; one number serves
    // as the baseline for all of them.
    const int childBefore = childTicker->ticks;
    // Only the parent is switched off; the child becomes inactive through it and its routine has
    // to stop too.
    parent->setActive(false);
    step(3);
    EXPECT_EQ(childTicker->ticks, childBefore);
    EXPECT_EQ(parentTicker->ticks, childBefore);
    EXPECT_GT(otherTicker->ticks, childBefore);
    EXPECT_EQ(engine->routines().runningCount(*childTicker), 0u);
}

TEST_F(LifecycleTest, DestroyedObjectDisappearsAtTheEndOfTheFrame) {
    struct Destroyer : Behaviour {
        Ref<GameObject> victim;
        bool seenAfter = false;
        void everyFrame() override {
            // Once the object is gone the reference is empty, so later frames do not ask to
            // destroy it again.
            if (victim) {
                engine().destroy(*victim);
                seenAfter = static_cast<bool>(victim);  // still there until the frame ends
            }
        }
    };
    Ref<GameObject> victim;
    Destroyer* destroyer = nullptr;
    loadScene([&](Scene& s) {
        GameObject& v = s.createRoot("victim");
        v.addComponent<Probe>(events, "victim");
        victim = &v;
        destroyer = &s.createRoot("destroyer").addComponent<Destroyer>();
        destroyer->victim = victim;
    });
    // The first frame ran inside loadScene, so the request and the removal at the frame's end are
    // both over here.
    EXPECT_TRUE(destroyer->seenAfter);
    EXPECT_FALSE(victim);
    EXPECT_EQ(engine->find("victim"), nullptr);
    EXPECT_EQ(events.back(), "victim:destroy");
    // If no deactivate had been recorded, indexOf would return the list's size and this would
    // fail.
    EXPECT_LT(indexOf("victim:deactivate"), indexOf("victim:destroy"));
}

TEST_F(LifecycleTest, DisabledBehaviourLoadsButDoesNotActivateOrStart) {
    loadScene([this](Scene& s) {
        Probe& p = s.createRoot("p").addComponent<Probe>(events, "p");
        // Disabled while the scene is still being built, before any callback has run.
        p.setEnabled(false);
    });
    step(2);
    // The whole list is compared, so an activate, first or frame entry in these frames would fail
    // the test.
    EXPECT_EQ(events, Events{"p:load"});
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedReportedAndTheLoopGoesOn) {
    struct Thrower : Behaviour {
        void onFirstFrame() override { throw std::runtime_error("boom"); }
    };
    std::vector<std::string> reports;
    engine->setCrashReporter([&](const std::string& m) { reports.push_back(m); });
    loadScene([this](Scene& s) {
        s.createRoot("thrower").addComponent<Thrower>();
        // Created after the thrower, to show that the exception does not keep later behaviours
        // from their first frame.
        s.createRoot("after").addComponent<Probe>(events, "after");
    });
    EXPECT_TRUE(loggedError("boom"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("onFirstFrame"), std::string::npos);
    EXPECT_NE(std::find(events.begin(), events.end(), "after:first"), events.end());
}

// A template whose builder throws leaves nothing behind, whether it is copied while the game
// runs or while a scene builds (where a leftover would come alive with the scene).
TEST_F(LifecycleTest, ATemplateWhoseBuilderThrowsLeavesNoHalfBuiltCopy) {
    engine->registerPrefab("broken", [this](GameObject& root) {
        // The child and its probe exist before the throw, so there is something half built to
        // clean up.
        root.createChild("part").addComponent<Probe>(events, "part");
        throw std::runtime_error("no such part");
    });
    loadScene([](Scene& s) { s.createRoot("base"); });
    EXPECT_THROW(engine->instantiate("broken"), std::runtime_error);
    EXPECT_EQ(engine->findPath("part", true), nullptr);
    loadScene([](Scene& s) {
        s.createRoot("base2");
        // Caught inside the builder, so the scene itself goes on loading and any leftover would
        // show in the frames that follow.
        EXPECT_THROW(s.engine().instantiate("broken"), std::runtime_error);
    });
    step(2);
    EXPECT_EQ(engine->findPath("broken", true), nullptr);
    EXPECT_EQ(engine->findPath("part", true), nullptr);
    // Not even a destroy entry may appear, as the probe never came alive. The message is evaluated
    // only on failure, when the list has a front.
    EXPECT_TRUE(events.empty()) << events.front();
}

}  // namespace
}  // namespace bl::test
