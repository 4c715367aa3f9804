#include "scenes/RefuelZone.h"

#include <algorithm>

#include "menu/MainmenuScript.h"
#include "platform/ui/Image.h"

namespace bl {

void RefuelZone::onRefill(VehicleController& /*vehicle*/, float litres) {
    if (Image* gauge = MainmenuScript::fuelimage.get())
        gauge->setFillAmount(std::clamp(gauge->fillAmount() + litres, 0.0f, 1.0f));
}

}  // namespace bl
