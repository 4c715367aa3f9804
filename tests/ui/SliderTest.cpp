/*
 * Checks a slider's value rules, its control by pointer and by keys, and the delivery of drags to
 * 3D objects. Sliders built by addSlider append every reported value to changes, so a test can
 * tell a silent change from a reported one. Input is injected as events and handled in the next
 * step().
 */
#include <gtest/gtest.h>

#include "platform/core/PointerEvent.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "tests/ui/UiFixture.h"

namespace bl::test {

namespace {

class SliderTest : public UiFixture {
  protected:
    Slider& addSlider(GameObject* parent = nullptr) {
        GameObject& g = (parent ? *parent : *canvas).createChild("musicvalue");
        g.addComponent<RectTransform>().place({0, 0}, {600, 300}, {600, 40});  // x 300..900
        Slider& s = g.addComponent<Slider>(0.0f, 1.0f, 0.5f);
        s.onValueChanged = [this](float v) { changes.push_back(v); };
        return s;
    }
    std::vector<float> changes;
};

// Setting 2 is clamped to 1 and reported; setting 1 again changes nothing and stays silent. After
// the range is widened, 57.4 is rounded to 57 and reported, while the final 3 is set without a
// report.
TEST_F(SliderTest, ValuesAreClampedRoundedAndReportedOnlyWhenTheyChange) {
    Slider& s = addSlider();
    s.setValue(2.0f);
    s.setValue(1.0f);
    EXPECT_EQ(s.value(), 1.0f);
    s.setRange(0, 100);
    s.setWholeNumbers(true);
    s.setValue(57.4f);
    EXPECT_EQ(s.value(), 57.0f);
    s.setValueWithoutNotify(3.0f);
    EXPECT_EQ(changes, (std::vector<float>{1.0f, 57.0f}));
}

TEST_F(SliderTest, PressingAndDraggingSetsTheValueFromThePointer) {
    Slider& s = addSlider();
    // The track runs from 300 to 900, so 450 is (450 - 300) / 600 = 0.25 of the way. The later
    // move to 1200 is past its end and stops at 1.
    input->inject(InputEvent::pointerDown(px({450, 300})));
    step();
    EXPECT_NEAR(s.value(), 0.25f, 1e-3f);
    input->inject(InputEvent::pointerMove(px({1200, 300})));
    step();
    EXPECT_EQ(s.value(), 1.0f);
    input->inject(InputEvent::pointerUp(px({1200, 300})));
    step();
    ASSERT_FALSE(changes.empty());
}

TEST_F(SliderTest, FocusedSliderOnAPanelStepsWithLeftAndRight) {
    // The slider has to sit on a page, because without an open panel Left and Right belong to the
    // game.
    Slider& s = addSlider(&addPage("page"));
    key(Key::Tab);
    key(Key::Right);
    EXPECT_NEAR(s.value(), 0.55f, 1e-4f);
    key(Key::Left);
    key(Key::Left);
    EXPECT_NEAR(s.value(), 0.45f, 1e-4f);
}

// Collects the drags it receives.
class DragProbe : public Behaviour {
  public:
    void onPointerDrag(const PointerEvent& e) override { deltas.push_back(e.delta); }
    std::vector<glm::vec2> deltas;
};

TEST_F(SliderTest, DraggingOverA3DObjectReachesItsBehaviours) {
    GameObject& cam = engine->createObject("Main Camera");
    cam.addComponent<Camera>();
    GameObject& bus = engine->createObject("bus");
    bus.transform().setPosition({0, 0, 10});
    bus.addComponent<MeshRenderer>(MeshBuilder::makeBox({4, 4, 4}),
                                   std::make_shared<Material>("m"));
    auto& probe = bus.addComponent<DragProbe>();
    // The middle of the 1280x720 window, where the camera sees the box. These are window pixels,
    // so px() is not used.
    input->inject(InputEvent::pointerDown({640, 360}));
    step();
    input->inject(InputEvent::pointerMove({650, 360}));
    step();
    input->inject(InputEvent::pointerUp({650, 360}));
    // Comes after the release in the same frame, so it must not count as a drag. Only the move
    // from 640 to 650 remains, with a delta of 10.
    input->inject(InputEvent::pointerMove({700, 360}));
    step();
    ASSERT_EQ(probe.deltas.size(), 1u);
    EXPECT_EQ(probe.deltas[0], glm::vec2(10, 0));
}

}  // namespace

}  // namespace bl::test
