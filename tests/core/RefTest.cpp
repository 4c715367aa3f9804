/*
 * Checks references that turn empty when their target is destroyed and raise MissingReferenceError
 * when used empty. The cases cover a local reference, a class-wide one that outlives its scene,
 * and one converted to a base type.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

// A manager that publishes itself in a class-wide reference, as scene managers do.
class Manager : public Behaviour {
  public:
    // Set on the first frame and not cleared by this class; it reads empty once its target is
    // gone.
    static inline Ref<Manager> instance;
    int value = 7;
    void onFirstFrame() override { instance = this; }
};

class RefTest : public EngineFixture {};

TEST_F(RefTest, EmptyRefComparesFalseAndUsingItRaisesMissingReference) {
    Ref<GameObject> never;
    EXPECT_FALSE(never);
    EXPECT_TRUE(never == nullptr);
    EXPECT_THROW(never->name(), MissingReferenceError);

    Ref<GameObject> gone;
    loadScene([&](Scene& s) { gone = &s.createRoot("gone"); });
    EXPECT_TRUE(gone);
    engine->destroy(*gone);
    // Destruction takes effect at the end of a frame, so one has to run before the reference is
    // empty.
    step();
    EXPECT_FALSE(gone);
    EXPECT_THROW((void)gone->name(), MissingReferenceError);
}

TEST_F(RefTest, TheLoopCatchesTheMissingReferenceErrorAndGoesOn) {
    struct User : Behaviour {
        Ref<GameObject> target;
        int frames = 0;
        void everyFrame() override {
            // Counted before the throw, so the number shows that the callback is still called
            // after earlier failures.
            ++frames;
            target->setActive(true);
        }
    };
    User* u = nullptr;
    loadScene([&](Scene& s) { u = &s.createRoot("user").addComponent<User>(); });
    step(2);
    // One frame inside loadScene and two from step.
    EXPECT_EQ(u->frames, 3);
    EXPECT_TRUE(loggedError("MissingReferenceError: a reference to GameObject is empty"));
}

TEST_F(RefTest, StaticReferenceOutlivesItsTargetAndReadsEmptyAfterwards) {
    loadScene([](Scene& s) { s.createRoot("manager").addComponent<Manager>(); }, 1);
    ASSERT_TRUE(Manager::instance);
    EXPECT_EQ(Manager::instance->value, 7);
    loadScene([](Scene& s) { s.createRoot("other"); }, 2);
    EXPECT_FALSE(Manager::instance);
    // The error comes from the arrow, before value is touched.
    EXPECT_THROW(Manager::instance->value++, MissingReferenceError);
    // The next scene's manager replaces it.
    loadScene([](Scene& s) { s.createRoot("manager").addComponent<Manager>(); }, 1);
    EXPECT_TRUE(Manager::instance);
}

TEST_F(RefTest, RefToBaseFromRefToDerivedSharesTheTarget) {
    Ref<Manager> m;
    loadScene([&](Scene& s) { m = &s.createRoot("m").addComponent<Manager>(); });
    // Made while the target lives; it has to turn empty with m although its type differs.
    Ref<Behaviour> b = m;
    EXPECT_TRUE(b == m);
    engine->destroy(m->gameObject());
    step();
    EXPECT_FALSE(b);
}

}  // namespace
}  // namespace bl::test
