/*
 * Looks up the player's vehicle afresh on each frame and writes its speed and gear to the labels,
 * so a change of vehicle needs no rewiring.
 */
#include "scenes/Speedometer.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"

namespace bl {

namespace {

void show(const Ref<Text>& label, const std::string& text) {
    // Only on change: a new text lays the label out again.
    if (Text* t = label.get(); t && t->text() != text) t->setText(text);
}

std::string gearName(const VehicleController& v) {
    // Neutral wins over the gear number; forward gears count from 0, so gear 0 reads 1.
    if (v.neutralGear) return "N";
    if (v.currentGear < 0) return "R";
    return std::to_string(v.currentGear + 1);
}

}  // namespace

void Speedometer::everyFrame() {
    const VehicleController* v = VehiclePackage::of(engine()).playerVehicle();
    if (!v) {
        show(speed, "-");
        show(gear, "-");
        show(direction, "");
        return;
    }
    // -12.6 reads 13: sign off, then rounded.
    show(speed, std::to_string(static_cast<int>(std::lround(std::fabs(v->speed())))));
    show(gear, gearName(*v));
    show(direction, v->currentGear < 0 ? "R" : "");
}

}  // namespace bl
