#include "scenes/DrivingControlsHud.h"

#include <algorithm>
#include <iterator>

#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/DrivingPedal.h"
#include "platform/vehicle/MobileDrivingControls.h"
#include "platform/vehicle/VehiclePackage.h"
#include "scenes/TouchPedal.h"
#include "scenes/UiKit.h"
#include "shell/SaveKeys.h"

namespace bl {

namespace {

struct PedalPlace {
    const char* label;
    glm::vec2 anchor;
    glm::vec2 pos;
    glm::vec2 size;
};

void touchPedal(UiKit& kit, DrivingPedal& pedal, const PedalPlace& at, bool round) {
    GameObject& g = pedal.gameObject();
    g.addComponent<RectTransform>().place(at.anchor, at.pos, at.size, at.anchor);
    Button& touch = round ? DrivingControlsHud::roundButton(kit, g, "touch", at.label, {0.5f, 0.5f},
                                                            {0, 0}, at.size)
                          : kit.button(g, "touch", at.label, {0.5f, 0.5f}, {0, 0}, at.size);
    DrivingControlsHud::fitLabel(touch, at.size);
    // See-through, so the road shows under the player's thumbs.
    Image& face = *touch.gameObject().getComponent<Image>();
    face.setColor(face.color() * glm::vec4(1, 1, 1, 0.6f));
    TouchPedal& hold = g.addComponent<TouchPedal>();
    hold.touch = touch;
    hold.pedal = pedal;
}

void hidePedal(const Ref<DrivingPedal>& pedal) {
    if (pedal) pedal->gameObject().setActive(false);
}

}  // namespace

void DrivingControlsHud::applySavedControllerType(Engine& engine) {
    constexpr MobileControllerType kTypes[] = {MobileControllerType::TouchButtons,
                                               MobileControllerType::Gyro,
                                               MobileControllerType::SteeringWheel};
    const int saved = engine.prefs().getInt(SaveKeys::kControl);
    if (CheckedAccess::contains(std::size(kTypes), saved))
        VehiclePackage::of(engine).settings().controllerType = kTypes[saved];
}

void DrivingControlsHud::fitLabel(Button& b, glm::vec2 size) {
    if (GameObject* label = b.gameObject().findChild("Text"))
        if (auto* t = label->getComponent<Text>())
            t->setFontSize(std::min(
                size.y * 0.38f,
                size.x * 1.6f / static_cast<float>(std::max<std::size_t>(t->text().size(), 1))));
}

Button& DrivingControlsHud::roundButton(UiKit& kit, GameObject& parent, const std::string& name,
                                        const std::string& label, glm::vec2 anchor, glm::vec2 pos,
                                        glm::vec2 size) {
    Button& b = kit.button(parent, name, label, anchor, pos, size);
    b.gameObject().getComponent<Image>()->setSprite(kit.circle());
    fitLabel(b, size);
    return b;
}

// Standard: steering just right of the rectangle banner, pedals at the right edge; the
// alternative layout swaps the two clusters.
MobileDrivingControls& DrivingControlsHud::build(UiKit& kit, GameObject& controlsCanvas,
                                                 const PrefStore& prefs) {
    GameObject& group = controlsCanvas.createChild("controlbutton");
    group.addComponent<RectTransform>().stretch();
    MobileDrivingControls& c = MobileDrivingControls::addTo(group);
    const int type = prefs.getInt(SaveKeys::kControl);
    const bool swapped = prefs.getInt(SaveKeys::kControl2) == 1;
    const glm::vec2 left{0, 1}, right{1, 1};
    const glm::vec2 steerAt = swapped ? right : left, pedalsAt = swapped ? left : right;
    const float steerX = swapped ? -40.0f : kRectangleRight,
                pedalX = swapped ? kRectangleRight : -40.0f;
    const float sign = swapped ? -1.0f : 1.0f, pedalSign = swapped ? 1.0f : -1.0f;
    if (type == 2) {
        // The steering wheel: its two halves turn it.
        GameObject& wheel = kit.image(group, "steeringwheel", {0.15f, 0.16f, 0.2f, 0.8f}, steerAt,
                                      {steerX, -30}, {440, 440}, kit.circle())
                                .gameObject();
        wheel.getComponent<Image>()->setRaycastTarget(false);
    }
    if (type == 1) {
        hidePedal(c.leftButton);  // tilting steers
        hidePedal(c.rightButton);
    } else {
        const glm::vec2 size = type == 2 ? glm::vec2{200, 380} : glm::vec2{190, 190};
        const float gap = type == 2 ? 220.0f : 215.0f;
        const float first = steerX, second = steerX + sign * gap;
        touchPedal(
            kit, *c.leftButton,
            {"<", steerAt, {swapped ? second : first, -(40.0f + (type == 2 ? 10 : 0))}, size},
            type != 2);
        touchPedal(
            kit, *c.rightButton,
            {">", steerAt, {swapped ? first : second, -(40.0f + (type == 2 ? 10 : 0))}, size},
            type != 2);
    }
    touchPedal(kit, *c.gasButton, {"GAS", pedalsAt, {pedalX, -40}, {180, 270}}, false);
    touchPedal(kit, *c.brakeButton,
               {"BRAKE", pedalsAt, {pedalX + pedalSign * 210.0f, -40}, {180, 200}}, false);
    touchPedal(kit, *c.handbrakeButton,
               {"P", pedalsAt, {pedalX + pedalSign * 420.0f, -40}, {140, 140}}, true);
    touchPedal(kit, *c.headlightsButton, {"LIGHTS", {1, 0.5f}, {-210, 40}, {160, 160}}, true);
    hidePedal(c.gradualGasButton);
    hidePedal(c.nitroButton);  // the race has its own nitro button
    hidePedal(c.nitroButtonWheel);
    c.allowNitro = false;
    return c;
}

}  // namespace bl
