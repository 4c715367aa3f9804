/*
 * Dresses the pedals that MobileDrivingControls::addTo() makes for touch: build() gives them a
 * place, a face and a TouchPedal linking button and pedal, then adds the steering wheel and the
 * position markers, and hides the pedals not wanted here. Layout and high beam mode are read from
 * the saved preferences once, while building. applySavedControllerType() stands apart from this
 * and writes the saved controller type into the vehicle package's settings.
 */
#include "scenes/DrivingControlsHud.h"

#include <iterator>
#include <string>

#include "platform/core/CheckedAccess.h"
#include "platform/core/Engine.h"

#include "platform/core/GameObject.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/DrivingPedal.h"
#include "platform/vehicle/MobileDrivingControls.h"
#include "platform/vehicle/OnScreenSteeringWheel.h"
#include "platform/vehicle/VehiclePackage.h"
#include "scenes/TouchPedal.h"
#include "scenes/UiKit.h"
#include "shell/SaveKeys.h"

namespace bl {

namespace {

constexpr float kLeft = DrivingControlsHud::kRectangleRight;

struct PedalPlace {
    const char* label;
    glm::vec2 anchor;
    glm::vec2 pos;
    glm::vec2 size;
};

// The anchor serves as the pivot too, so `pos` is the distance between matching corners: with
// anchor {1, 1}, a position of {-40, -40} leaves 40 units free to the right and below.
void touchPedal(UiKit& kit, DrivingPedal& pedal, const PedalPlace& at, bool round) {
    GameObject& g = pedal.gameObject();
    g.addComponent<RectTransform>().place(at.anchor, at.pos, at.size, at.anchor);
    Button& touch = round ? kit.roundButton(g, "touch", at.label, {0.5f, 0.5f}, {0, 0}, at.size)
                          : kit.button(g, "touch", at.label, {0.5f, 0.5f}, {0, 0}, at.size);
    UiKit::fitLabel(touch, at.size);
    // See-through, so the road shows under the player's thumbs.
    Image& face = *touch.gameObject().getComponent<Image>();
    // Multiplying keeps the colour the kit chose and scales only its alpha, so an opaque face ends
    // at 0.6.
    face.setColor(face.color() * glm::vec4(1, 1, 1, 0.6f));
    TouchPedal& hold = g.addComponent<TouchPedal>();
    hold.touch = touch;
    hold.pedal = pedal;
}

void hidePedal(const Ref<DrivingPedal>& pedal) {
    if (pedal) pedal->gameObject().setActive(false);
}

// Shown by the controls for the steering-wheel controller: drag it sideways; its knob shows
// the turn.
void steeringWheel(UiKit& kit, GameObject& group, MobileDrivingControls& c) {
    GameObject& wheel = kit.image(group, "steeringwheel", {0.15f, 0.16f, 0.2f, 0.8f}, {0, 1},
                                  {kLeft, -30}, {400, 400}, kit.circle())
                            .gameObject();
    // The hub, like the knob below, takes no pointer hits, so a drag that begins on it still
    // reaches the wheel underneath.
    kit.image(wheel, "hub", {0.3f, 0.33f, 0.4f, 0.9f}, {0.5f, 0.5f}, {0, 0}, {130, 130},
              kit.circle())
        .setRaycastTarget(false);
    // The knob's centre is 150 from the wheel's and its own radius 35, so it reaches out to 185
    // and stays inside the wheel's radius of 200.
    Image& knob = kit.image(wheel, "knob", kit.palette().accent, {0.5f, 0.5f}, {0, -150}, {70, 70},
                            kit.circle());
    knob.setRaycastTarget(false);
    OnScreenSteeringWheel& turn = wheel.addComponent<OnScreenSteeringWheel>();
    turn.controls = c;
    turn.knob = knob.gameObject().getComponent<RectTransform>();
    wheel.setActive(false);
    c.steeringWheel = wheel;
}

// A place of the alternative layout; only its position counts.
Ref<GameObject> layoutMarker(GameObject& group, const char* name, glm::vec2 anchor, glm::vec2 pos) {
    GameObject& g = group.createChild(name);
    g.addComponent<RectTransform>().place(anchor, pos, {0, 0}, anchor);
    return g;
}

}  // namespace

void DrivingControlsHud::applySavedControllerType(Engine& engine) {
    // The position in this list is the saved number: 0 for touch buttons, 1 for gyro, 2 for the
    // steering wheel. Reordering it would change what existing saves mean.
    constexpr MobileControllerType kTypes[] = {MobileControllerType::TouchButtons,
                                               MobileControllerType::Gyro,
                                               MobileControllerType::SteeringWheel};
    const int saved = engine.prefs().getInt(SaveKeys::kControl);
    // A saved number outside the list, such as 3, leaves the package's controller type as it was.
    if (CheckedAccess::contains(std::size(kTypes), saved))
        VehiclePackage::of(engine).settings().controllerType = kTypes[saved];
}

MobileDrivingControls& DrivingControlsHud::build(UiKit& kit, GameObject& canvas,
                                                 const PrefStore& prefs) {
    GameObject& group = canvas.createChild("controlbutton");
    group.addComponent<RectTransform>().stretch();
    MobileDrivingControls& c = MobileDrivingControls::addTo(group);
    c.buttonLayout = prefs.getInt(SaveKeys::kControl2);
    c.highBeamFollowsHeadlights = prefs.getInt(SaveKeys::kMode) == kHighBeamMode;
    steeringWheel(kit, group, c);
    const glm::vec2 left{0, 1}, right{1, 1}, steer{190, 190};
    // The first steering button covers 190 units from kLeft and the second starts at 215, which
    // leaves a gap of 25 between them.
    touchPedal(kit, *c.leftButton, {"<", left, {kLeft, -40}, steer}, true);
    touchPedal(kit, *c.rightButton, {">", left, {kLeft + 215, -40}, steer}, true);
    touchPedal(kit, *c.gasButton, {"GAS", right, {-40, -40}, {180, 270}}, false);
    // Measured from the right edge, gas covers 40 to 220 and the brake 250 to 430. The handbrake,
    // 270 to 410, is centred over the brake and starts 260 up, clear of the brake's top at 240.
    touchPedal(kit, *c.brakeButton, {"BRAKE", right, {-250, -40}, {180, 200}}, false);
    // Above the brake, not beside it: on a 4:3 screen there is no room left of it.
    touchPedal(kit, *c.handbrakeButton, {"P", right, {-270, -260}, {140, 140}}, true);
    touchPedal(kit, *c.headlightsButton, {"LIGHTS", {1, 0.5f}, {-210, 40}, {160, 160}}, true);
    c.racepos = layoutMarker(group, "racepos", left, {kLeft, -40});
    c.brakepos = layoutMarker(group, "brakepos", left, {kLeft + 210, -40});
    // These two markers are 215 apart, the same distance as the steering buttons have on the left,
    // so the pair keeps its spacing when it changes sides.
    c.leftbuttonpos = layoutMarker(group, "leftbuttonpos", right, {-255, -40});
    c.rightbuttonposirtion = layoutMarker(group, "rightbuttonposirtion", right, {-40, -40});
    c.sterringpos = layoutMarker(group, "sterringpos", right, {-40, -30});
    hidePedal(c.gradualGasButton);
    hidePedal(c.nitroButton);  // a bus has no nitro
    hidePedal(c.nitroButtonWheel);
    c.allowNitro = false;
    return c;
}

}  // namespace bl
