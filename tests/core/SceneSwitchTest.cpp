/*
 * Registers scene builders under build indices, queues loads with loadSceneAsync and calls step()
 * to let the switch happen. The tests then check which objects outlive a switch, the order in
 * which queued requests run, and the callbacks that fire. SetUp provides indices 0 to 2 for every
 * test here; tests that need other scenes register them from 3 upwards. Builders and probes write
 * into vectors local to a test through captured references, so nothing may write to them once the
 * test body has ended.
 */
#include <gtest/gtest.h>

#include "platform/core/ClassWide.h"
#include "tests/core/Probe.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

// A singleton that survives loads; a later copy destroys itself on load.
class Keeper : public Behaviour {
  public:
    // Shared by the whole process. A Ref tests false once its object is gone, so a Keeper loaded
    // after the last one died takes the place again.
    static inline Ref<Keeper> instance;
    static inline ClassWide<int> loads{0};
    void onLoad() override {
        // Counted before the duplicate check, so a copy that destroys itself adds one too: scene 0
        // brings the count to 1 and scene 1 to 2.
        ++loads.get();
        if (instance) {
            engine().destroy(gameObject());
        } else {
            instance = this;
        }
        engine().dontDestroyOnLoad(gameObject());
    }
};

class SceneSwitchTest : public EngineFixture {
  protected:
    void SetUp() override {
        engine->registerScene(0, "first", [](Scene& s) {
            s.createRoot("keeper").addComponent<Keeper>();
            s.createRoot("plain");
        });
        engine->registerScene(1, "second", [](Scene& s) {
            s.createRoot("keeper").addComponent<Keeper>();
            s.createRoot("other");
        });
        // Has no Keeper and no probe, so tests use it as a plain destination that pushes the
        // previous scene out.
        engine->registerScene(2, "third", [](Scene& s) { s.createRoot("third"); });
    }
};

TEST_F(SceneSwitchTest, NonSurvivingObjectsGoSurvivorsStayAndASecondCopyDestroysItself) {
    engine->loadSceneAsync(0);
    step();
    Ref<Keeper> first = Keeper::instance;
    ASSERT_TRUE(first);
    // Held as a Ref rather than a raw pointer, so it can still be asked after the switch whether
    // its object is gone.
    Ref<GameObject> plain = engine->find("plain");
    auto op = engine->loadSceneAsync(1);
    EXPECT_FALSE(op->isDone()) << "the switch happens on a later frame";
    EXPECT_EQ(engine->activeSceneIndex(), 0);
    step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(engine->find("other"));
    EXPECT_EQ(Keeper::loads, 2);
    EXPECT_TRUE(Keeper::instance == first);
    // The copy from scene 1 must be gone by the end of the same step, leaving the one from scene
    // 0.
    EXPECT_EQ(engine->findObjectsOfType<Keeper>().size(), 1u);
}

TEST_F(SceneSwitchTest, SeveralRequestsInOneFrameAreHonouredInOrderAndTheLastWins) {
    engine->loadSceneAsync(0);
    step();
    std::vector<int> order;
    engine->registerScene(3, "recorder", [&](Scene& s) {
        order.push_back(3);
        s.createRoot("r");
    });
    engine->registerScene(4, "recorder2", [&](Scene& s) {
        order.push_back(4);
        s.createRoot("r2");
    });
    auto a = engine->loadSceneAsync(3);
    auto b = engine->loadSceneAsync(4);
    step();
    // Scene 3 is really built and then replaced, not skipped in favour of the later request; its
    // root "r" must be gone afterwards.
    EXPECT_EQ(order, (std::vector<int>{3, 4}));
    EXPECT_TRUE(a->isDone());
    EXPECT_TRUE(b->isDone());
    EXPECT_EQ(engine->activeSceneIndex(), 4);
    EXPECT_EQ(engine->find("r"), nullptr);
}

// Survives loads; on its first frame it keeps an object of its own scene too, as the ad
// manager does with its persistent child.
class Mover : public Behaviour {
  public:
    // Set by the scene builder after addComponent returns, and dereferenced unchecked in
    // onFirstFrame, so it must be filled in before the first frame.
    Ref<GameObject> keep;
    void onLoad() override { engine().dontDestroyOnLoad(gameObject()); }
    void onFirstFrame() override { engine().dontDestroyOnLoad(*keep); }
};

TEST_F(SceneSwitchTest, ASceneReplacedInTheSameFrameStillGivesItsSurvivorsTheirFirstFrame) {
    engine->registerScene(7, "start", [](Scene& s) {
        GameObject& keep = s.createRoot("keep");
        s.createRoot("mover").addComponent<Mover>().keep = &keep;
    });
    // Both loads are queued before a single step, so scene 7 is built and replaced within it. If
    // the first frame came after the switch, "keep" would already have gone with its scene.
    engine->loadSceneAsync(7);
    engine->loadSceneAsync(2);
    step();
    // The streamed message is evaluated only when the check fails, so back() is not called on a
    // log without errors.
    EXPECT_EQ(engine->log().errorCount(), 0u) << engine->log().lines().back().text;
    EXPECT_EQ(engine->activeSceneIndex(), 2);
    EXPECT_TRUE(engine->find("keep")) << "kept by the survivor before its scene went";
    EXPECT_TRUE(engine->find("mover"));
}

TEST_F(SceneSwitchTest, TheSameSceneAskedForTwiceInARowIsBuiltOnce) {
    std::vector<int> built;
    // The builders run long after this loop, so each takes its own copy of index; only the shared
    // vector is captured by reference.
    for (int index : {3, 4})
        engine->registerScene(index, "counted", [&built, index](Scene& s) {
            built.push_back(index);
            s.createRoot("r" + std::to_string(index));
        });
    auto first = engine->loadSceneAsync(3);
    auto second = engine->loadSceneAsync(3);
    step();
    EXPECT_EQ(built, std::vector<int>{3});
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    built.clear();
    // Scene 3 is active here, so the first request is a real change. The two 3s in the middle
    // merge, while the 4s stay apart because a 3 lies between them: 4, 3, 3, 4 builds 4, 3, 4.
    for (int index : {4, 3, 3, 4}) engine->loadSceneAsync(index);
    step();
    EXPECT_EQ(built, (std::vector<int>{4, 3, 4})) << "only neighbours merge; order holds";
    EXPECT_EQ(engine->activeSceneIndex(), 4);
}

TEST_F(SceneSwitchTest, UnknownBuildIndexIsAnError) {
    // The exception comes from the request itself, so no step is needed to see it.
    EXPECT_THROW(engine->loadSceneAsync(42), std::invalid_argument);
}

TEST_F(SceneSwitchTest, UnloadRunsDeactivationAndDestroyCallbacks) {
    std::vector<std::string> events;
    engine->registerScene(5, "probe",
                          [&](Scene& s) { s.createRoot("p").addComponent<Probe>(events, "p"); });
    engine->loadSceneAsync(5);
    step();
    // Drops what the probe recorded while loading, so the exact comparison below covers the unload
    // alone.
    events.clear();
    engine->loadSceneAsync(2);
    step();
    EXPECT_EQ(events, (std::vector<std::string>{"p:deactivate", "p:destroy"}));
}

}  // namespace
}  // namespace bl::test

namespace bl::test {
namespace {

TEST_F(SceneSwitchTest, RootsThatSurviveOnLoadDoNotHideTheirNeighboursFromTheLoad) {
    std::vector<std::string> events;
    engine->registerScene(6, "managers", [&](Scene& s) {
        // Placed ahead of both probes, so this root asks to survive while its neighbours are part
        // of the same load. A walk over the roots that lost its place then would miss a probe's
        // load event.
        s.createRoot("first").addComponent<Keeper>();
        s.createRoot("second").addComponent<Probe>(events, "second");
        s.createRoot("third").addComponent<Probe>(events, "third");
    });
    engine->loadSceneAsync(6);
    step();
    EXPECT_NE(std::find(events.begin(), events.end(), "second:load"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "third:load"), events.end());
    engine->shutdown();  // the probes write to `events` as they go
}

}  // namespace
}  // namespace bl::test
