/*
 * Builds the round gear button and keeps it in step with the player bus. Each frame checks whether
 * the gearbox is on screen, offers or hides the button to match, and hands the bus's gear to
 * show(). A press runs toggle(), which changes the gear and calls the same show(), so label,
 * colour and camera follow the gear by either route.
 */
#include "scenes/ReverseSwitch.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/BoundShortcut.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "scenes/UiKit.h"

namespace bl {

namespace {

const glm::vec4 kReverse{0.86f, 0.2f, 0.18f, 0.85f};
const glm::vec4 kDrive{0.13f, 0.47f, 0.86f, 0.6f};

}  // namespace

ReverseSwitch& ReverseSwitch::addTo(UiKit& kit, GameObject& controls) {
    const glm::vec2 size{160, 160};
    Button& b = kit.button(controls, "reversegear", "GEAR D", {1, 0.5f}, {-210, -140}, size);
    Image& face = *b.gameObject().getComponent<Image>();
    face.setSprite(kit.circle());
    b.gameObject().addComponent<BoundShortcut>(ControlAction::Gear);
    ReverseSwitch& s = b.gameObject().addComponent<ReverseSwitch>();
    s.face = face;
    if (GameObject* text = b.gameObject().findChild("Text")) s.label = text->getComponent<Text>();
    if (s.label) s.label->setFontSize(34.0f);
    b.bind<ReverseSwitch>(s, "reverseGear", "",
                          [](ReverseSwitch& r, const std::string&) { r.toggle(); });
    return s;
}

// A gear below 0 counts as reverse: from -1 this selects 0, from 0 or 2 it selects -1. The limit
// holds in both directions, so rolling backwards at 6 is refused too.
bool ReverseSwitch::toggle() {
    VehicleController* v = VehiclePackage::of(engine()).playerVehicle();
    if (!v || !available() || std::abs(v->speed()) > kShiftKmh) return false;
    v->changeGear(v->currentGear < 0 ? 0 : -1);
    show(v->currentGear < 0);
    return true;
}

bool ReverseSwitch::available() const {
    return !(gearbox && gearbox->activeInHierarchy());
}

void ReverseSwitch::everyFrame() {
    const bool on = available();
    offer(on);
    if (!on) return;
    // The gearbox's minus button reaches reverse too: show whatever the bus is in.
    if (const VehicleController* v = VehiclePackage::of(engine()).playerVehicle())
        show(v->currentGear < 0);
}

void ReverseSwitch::offer(bool on) {
    // Hidden by its graphics, not its object, so it keeps watching the gearbox.
    if (Button* b = gameObject().getComponent<Button>(); b && b->interactable() != on)
        b->setInteractable(on);
    if (face && face->enabled() != on) face->setEnabled(on);
    if (label && label->enabled() != on) label->setEnabled(on);
}

void ReverseSwitch::show(bool reverse) {
    // shown_ starts at -1, which equals neither 0 nor 1, so the first call sets everything; after
    // that, repeated calls with the same gear stop here.
    if (shown_ == static_cast<int>(reverse)) return;
    shown_ = reverse;
    if (label) label->setText(reverse ? "GEAR R" : "GEAR D");
    if (face) face->setColor(reverse ? kReverse : kDrive);
    lookBehind(reverse);
}

void ReverseSwitch::lookBehind(bool reverse) {
    auto* camera = engine().findObjectOfType<VehicleCamera>();
    if (!camera) return;
    // viewBefore_ also tells whether a view is saved. When no camera was found on entering reverse
    // it stays -1, and the return to drive leaves the camera alone.
    if (reverse && viewBefore_ < 0) {
        viewBefore_ = static_cast<int>(camera->mode);
        camera->mode = VehicleCamera::Mode::Top;
    } else if (!reverse && viewBefore_ >= 0) {
        // Back to the view the player had, unless something else changed it meanwhile.
        if (camera->mode == VehicleCamera::Mode::Top)
            camera->mode = static_cast<VehicleCamera::Mode>(viewBefore_);
        viewBefore_ = -1;
    }
}

}  // namespace bl
