#include <gtest/gtest.h>

#include "tests/core/Probe.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

// A singleton that survives loads; a later copy destroys itself on load.
class Keeper : public Behaviour {
  public:
    static inline Ref<Keeper> instance;
    static inline int loads = 0;
    void onLoad() override {
        ++loads;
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
        Keeper::instance.reset();
        Keeper::loads = 0;
        engine->registerScene(0, "first", [](Scene& s) {
            s.createRoot("keeper").addComponent<Keeper>();
            s.createRoot("plain");
        });
        engine->registerScene(1, "second", [](Scene& s) {
            s.createRoot("keeper").addComponent<Keeper>();
            s.createRoot("other");
        });
        engine->registerScene(2, "third", [](Scene& s) { s.createRoot("third"); });
    }
};

TEST_F(SceneSwitchTest, NonSurvivingObjectsGoSurvivorsStayAndASecondCopyDestroysItself) {
    engine->loadSceneAsync(0);
    step();
    Ref<Keeper> first = Keeper::instance;
    ASSERT_TRUE(first);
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
    EXPECT_EQ(order, (std::vector<int>{3, 4}));
    EXPECT_TRUE(a->isDone());
    EXPECT_TRUE(b->isDone());
    EXPECT_EQ(engine->activeSceneIndex(), 4);
    EXPECT_EQ(engine->find("r"), nullptr);
}

TEST_F(SceneSwitchTest, UnknownBuildIndexIsAnError) {
    EXPECT_THROW(engine->loadSceneAsync(42), std::invalid_argument);
}

TEST_F(SceneSwitchTest, UnloadRunsDeactivationAndDestroyCallbacks) {
    std::vector<std::string> events;
    engine->registerScene(5, "probe",
                          [&](Scene& s) { s.createRoot("p").addComponent<Probe>(events, "p"); });
    engine->loadSceneAsync(5);
    step();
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
