/*
 * Registers the "FuelStation" zone behaviour for level files and mirrors each refill on the fuel
 * gauge.
 */
#include "scenes/RefuelZone.h"

#include <algorithm>

#include "menu/MainmenuScript.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "scenes/levels/ZoneBehaviours.h"

namespace bl {

void RefuelZone::install(Engine& engine) {
    ZoneBehaviours::install(engine).add(
        "FuelStation", [](GameObject& zone, const nlohmann::json& fields, LevelBuildContext&) {
            auto& station = zone.addComponent<RefuelZone>();
            // Without the field the component keeps its own default speed.
            if (fields.contains("refillSpeed"))
                station.refillSpeed = fields.at("refillSpeed").get<float>();
        });
}

void RefuelZone::onRefill(VehicleController& /*vehicle*/, float litres) {
    // The gauge may be absent, and then nothing is drawn. The clamp stops at full: 0.95 plus 0.1
    // gives 1.
    if (Image* gauge = MainmenuScript::fuelimage.get())
        gauge->setFillAmount(std::clamp(gauge->fillAmount() + litres, 0.0f, 1.0f));
}

}  // namespace bl
