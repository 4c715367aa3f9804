/*
 * Checks keyframe clips three ways: sampled directly, driven by the Animator's state machine, and
 * played by name through an AnimationPlayer. SetUp gives each test a mechanic with an arm child, a
 * looping one-second idle clip and a half-second crouch clip that does not loop. The component
 * tests advance time with step and runSeconds, then read the pose back from the transforms.
 */
#include <gtest/gtest.h>

#include "platform/render/AnimationPlayer.h"
#include "platform/render/Animator.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {

namespace {

using P = AnimationClip::Property;

class AnimationTest : public EngineFixture {
  protected:
    void SetUp() override {
        loadScene([this](Scene& s) {
            mechanic = &s.createRoot("mechanic");
            mechanic->createChild("arm");
        });
        idle = std::make_shared<AnimationClip>("idle", true);
        idle->track("", P::Position, {{0, {0, 0, 0}}, {1, {0, 1, 0}}});
        crouch = std::make_shared<AnimationClip>("crouch");
        // Both tracks reach their last key at 0.5 s, so a run of 0.6 s is sure to show the final
        // pose on the root and on the child found by name.
        crouch->track("", P::Scale, {{0, {1, 1, 1}}, {0.5f, {1, 0.5f, 1}}})
            .track("arm", P::Euler, {{0.5f, {0, 0, 90}}});
    }
    GameObject* mechanic = nullptr;
    std::shared_ptr<AnimationClip> idle, crouch;
};

TEST_F(AnimationTest, TracksInterpolateHoldAtTheEndsAndLoopsWrap) {
    const auto& t = idle->tracks()[0];
    EXPECT_EQ(AnimationClip::valueAt(t, -1.0f), glm::vec3(0, 0, 0));
    EXPECT_EQ(AnimationClip::valueAt(t, 0.25f), glm::vec3(0, 0.25f, 0));
    EXPECT_EQ(AnimationClip::valueAt(t, 5.0f), glm::vec3(0, 1, 0));
    // valueAt holds the last key, but sample applies the loop first: 1.5 s wraps to 0.5 s, halfway
    // from y 0 to y 1.
    idle->sample(*mechanic, 1.5f);
    EXPECT_NEAR(mechanic->transform().localPosition().y, 0.5f, 1e-5f);
}

TEST_F(AnimationTest, BooleanParametersMoveTheStateMachineOnlyWhileEnabled) {
    auto& anim = mechanic->addComponent<Animator>();
    anim.addState("idle", idle);
    anim.addState("crouch", crouch);
    anim.addTransition("*", "crouch", "Crouch", true);
    anim.addTransition("crouch", "idle", "idle", true);
    step();
    EXPECT_EQ(anim.currentState(), "idle");
    anim.setEnabled(false);
    // Set while the animator is off and not repeated later, so the switch after enabling also
    // shows that the parameter was kept.
    anim.setBool("Crouch", true);
    runSeconds(0.5);
    EXPECT_EQ(anim.currentState(), "idle");
    anim.setEnabled(true);
    runSeconds(0.6);
    EXPECT_EQ(anim.currentState(), "crouch");
    EXPECT_NEAR(mechanic->transform().localScale().y, 0.5f, 1e-4f);
    EXPECT_NEAR(mechanic->findChild("arm")->transform().localEulerAngles().z, 90.0f, 1e-3f);
    // Cleared first because the crouch transition starts from "*" and would otherwise still apply
    // once idle is reached.
    anim.setBool("Crouch", false);
    anim.setBool("idle", true);
    step();
    EXPECT_EQ(anim.currentState(), "idle");
    anim.play("missing");
    EXPECT_TRUE(loggedError("animator has no state missing"));
}

TEST_F(AnimationTest, ClipPlayerPlaysByNameUntilTheClipEnds) {
    auto& player = mechanic->addComponent<AnimationPlayer>();
    player.addClip(crouch);
    player.play("crouch");
    EXPECT_TRUE(player.isPlaying("crouch"));
    // The clip lasts 0.5 s; after it ends the pose stays at the last key instead of returning to
    // full height.
    runSeconds(0.6);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_NEAR(mechanic->transform().localScale().y, 0.5f, 1e-4f);
}

}  // namespace

}  // namespace bl::test
