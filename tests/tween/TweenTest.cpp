/*
 * Checks tweens on a live engine at 60 frames per second. The parameterised part plays one move
 * under each mix of curve, direction and time scale, and compares the position after every frame
 * with a value computed separately from the easing function. The second fixture covers the other
 * properties, restarting, turning round half-way, and what happens to a tween when time or its
 * object stops. Both build a fresh scene holding one object and keep raw pointers into it, which
 * are good while that scene is loaded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

struct Case {
    EaseCurve curve;
    bool forward;
    double timeScale;
    int frames;  // frames at 60 per second until a 0.5 s tween ends
};

std::string name(const testing::TestParamInfo<Case>& info) {
    // Indexed by the enum's value, so the names must stay in the order of EaseCurve.
    static const char* curves[] = {"Linear", "EaseIn", "EaseOut", "EaseInOut", "BackOut"};
    const Case& c = info.param;
    // Test names may not contain a dot, so the scale is written times ten: 0.5 becomes Scale5 and
    // 2.0 becomes Scale20.
    return std::string(curves[static_cast<int>(c.curve)]) + (c.forward ? "Forward" : "Backwards") +
           "Scale" + std::to_string(static_cast<int>(c.timeScale * 10));
}

class TweenTest : public EngineFixture, public testing::WithParamInterface<Case> {
  protected:
    Tween& spawn(Tween::Property property) {
        // The builder runs inside loadScene, so tween_ is set by the time the call returns.
        loadScene([&](Scene& s) {
            GameObject& o = s.createRoot("panel");
            o.addComponent<Image>();
            tween_ = &o.addComponent<Tween>();
        });
        tween_->property = property;
        tween_->curve = GetParam().curve;
        tween_->from = {0.0f, 0.0f, 0.0f, 0.0f};
        // The test reads x only, so the expected position is 100 times the eased value.
        tween_->to = {100.0f, 50.0f, -20.0f, 1.0f};
        tween_->duration = 0.5;
        return *tween_;
    }
    // Puts the tween at its end without playing it, for the backwards cases.
    void toEnd(Tween& t) {
        t.playForward();
        while (t.playing()) step();
    }
    double expected(int frame) const {
        const Case& c = GetParam();
        // The share of the 0.5 s used up so far: frame 15 at scale 0.5 gives 15 * 0.5 / 30 = 0.25.
        // Backwards reads the same curve at 0.75, so the way back retraces the way out.
        const double p = frame * c.timeScale / (0.5 * 60.0);
        return Easing::apply(c.curve, c.forward ? p : 1.0 - p);
    }

    Tween* tween_ = nullptr;
};

// Every frame shows the eased value of the time played so far, in game time, and the tween ends
// on the frame its duration is used up.
TEST_P(TweenTest, FollowsTheCurveFrameByFrameAndEndsOnTime) {
    const Case& c = GetParam();
    Tween& t = spawn(Tween::Property::Move);
    // Comes before the time scale is set, so the run to the end takes place at normal speed and is
    // not part of the measured frames.
    if (!c.forward) toEnd(t);
    engine->time().setTimeScale(c.timeScale);
    c.forward ? t.playForward() : t.playBackwards();
    for (int frame = 1; frame <= c.frames; ++frame) {
        // Asked before the step: the tween must still be playing ahead of its last frame and have
        // stopped after it, which pins the end to exactly c.frames.
        ASSERT_TRUE(t.playing()) << "ended early at frame " << frame;
        step();
        EXPECT_NEAR(t.transform().localPosition().x, 100.0 * expected(frame), 1e-3)
            << "frame " << frame;
    }
    EXPECT_FALSE(t.playing());
    const float end = c.forward ? 100.0f : 0.0f;
    // Compared exactly, without the tolerance used on the way: the tween has to land on its end
    // value, not near it. The five extra steps then show that it stays there.
    EXPECT_EQ(t.transform().localPosition().x, end);
    step(5);
    EXPECT_EQ(t.transform().localPosition().x, end);
}

INSTANTIATE_TEST_SUITE_P(
    CurveDirectionScale, TweenTest, testing::ValuesIn([] {
        // Five curves, two directions and three scales make 30 cases. The frame count is 30
        // divided by the scale, so half speed takes 60 frames and double speed 15.
        std::vector<Case> cases;
        for (EaseCurve curve : {EaseCurve::Linear, EaseCurve::EaseIn, EaseCurve::EaseOut,
                                EaseCurve::EaseInOut, EaseCurve::BackOut})
            for (bool forward : {true, false})
                for (auto [scale, frames] : {std::pair{0.5, 60}, {1.0, 30}, {2.0, 15}})
                    cases.push_back({curve, forward, scale, frames});
        return cases;
    }()),
    name);

class TweenPropertyTest : public EngineFixture {
  protected:
    GameObject& spawn() {
        loadScene([&](Scene& s) {
            object_ = &s.createRoot("notice");
            object_->addComponent<Image>(glm::vec4(1.0f, 0.5f, 0.25f, 1.0f));
            tween_ = &object_->addComponent<Tween>();
        });
        tween_->duration = 0.5;
        return *object_;
    }
    GameObject* object_ = nullptr;
    Tween* tween_ = nullptr;
};

TEST_F(TweenPropertyTest, ScaleFadeAndColourReachTheirEnds) {
    GameObject& o = spawn();
    tween_->property = Tween::Property::Scale;
    tween_->from = glm::vec4(1.0f);
    tween_->to = glm::vec4(2.0f, 3.0f, 4.0f, 0.0f);
    tween_->playFromStart();
    step(15);
    // Half of the 30 frames takes y from 1 half-way to 3, which is 2. No curve is set in this
    // fixture, so the value relies on the default being linear.
    EXPECT_NEAR(o.transform().localScale().y, 2.0f, 1e-4);
    step(15);
    EXPECT_EQ(o.transform().localScale(), glm::vec3(2.0f, 3.0f, 4.0f));

    // A fade changes the alpha only and keeps the graphic's own colour.
    tween_->property = Tween::Property::Fade;
    tween_->from = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    tween_->to = glm::vec4(0.0f);
    tween_->playFromStart();
    step(30);
    EXPECT_EQ(o.getComponent<Image>()->color(), glm::vec4(1.0f, 0.5f, 0.25f, 0.0f));

    tween_->property = Tween::Property::Colour;
    tween_->from = glm::vec4(0.0f);
    tween_->to = glm::vec4(0.2f, 0.4f, 0.6f, 0.8f);
    tween_->playFromStart();
    step(30);
    EXPECT_EQ(o.getComponent<Image>()->color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.8f));
}

// Playing from the start jumps back at once; playing backwards half-way returns from there.
TEST_F(TweenPropertyTest, PlayFromStartRestartsAndBackwardsTurnsAround) {
    GameObject& o = spawn();
    tween_->from = glm::vec4(0.0f);
    tween_->to = glm::vec4(60.0f);
    tween_->playForward();
    step(15);
    EXPECT_NEAR(o.transform().localPosition().x, 30.0f, 1e-3);
    tween_->playBackwards();
    // Fifteen frames are enough for the return because only half the way had been covered; a jump
    // to the far end first would need 30.
    step(15);
    EXPECT_FALSE(tween_->playing());
    EXPECT_EQ(o.transform().localPosition().x, 0.0f);
    tween_->playForward();
    step(30);
    tween_->playFromStart();
    EXPECT_EQ(o.transform().localPosition().x, 0.0f);
    EXPECT_TRUE(tween_->playing());
}

// Time scale 0 holds a tween; deactivating its object stops it for good.
TEST_F(TweenPropertyTest, HeldByTimeScaleZeroAndStoppedWithItsObject) {
    GameObject& o = spawn();
    tween_->from = glm::vec4(0.0f);
    tween_->to = glm::vec4(60.0f);
    tween_->playForward();
    engine->time().setTimeScale(0.0);
    step(30);
    EXPECT_EQ(o.transform().localPosition().x, 0.0f);
    engine->time().setTimeScale(1.0);
    step(10);
    o.setActive(false);
    EXPECT_FALSE(tween_->playing());
    o.setActive(true);
    // Long enough to finish the tween if reactivating the object resumed it. It stays where 10 of
    // 30 frames had brought it: a third of 60, which is 20.
    step(30);
    EXPECT_NEAR(o.transform().localPosition().x, 20.0f, 1e-3);
}

}  // namespace
}  // namespace bl::test
