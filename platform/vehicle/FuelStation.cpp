/*
 * Trigger events keep a list of the vehicles inside, and each frame adds fuel to those listed. A
 * vehicle has one entry however many of its colliders touch the zone, so it is filled at the
 * single rate and leaves with its last contact.
 */
#include "platform/vehicle/FuelStation.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/vehicle/VehicleController.h"

namespace bl {

namespace {

VehicleController* vehicleOf(Collider& c) {
    return c.gameObject().getComponentInParent<VehicleController>();
}

}  // namespace

void FuelStation::onTriggerEnter(Collider& other) {
    VehicleController* v = vehicleOf(other);
    if (!v) return;
    for (Staying& s : inside_)
        if (s.vehicle.get() == v) {
            ++s.contacts;
            return;
        }
    inside_.push_back({Ref<VehicleController>(v), 1});
}

void FuelStation::onTriggerExit(Collider& other) {
    VehicleController* v = vehicleOf(other);
    for (Staying& s : inside_)
        if (s.vehicle.get() == v) --s.contacts;
    // Entries whose reference has become empty go as well, whatever their count.
    std::erase_if(inside_, [](const Staying& s) { return s.contacts <= 0 || !s.vehicle; });
}

void FuelStation::everyFrame() {
    const float litres = refillSpeed * static_cast<float>(engine().time().deltaTime());
    for (Staying& s : inside_) {
        VehicleController* v = s.vehicle.get();
        if (!v) continue;
        v->fuelTank = std::min(v->fuelTankCapacity, v->fuelTank + litres);
        // The hook gets the frame's full amount, even when the capacity let less into the tank.
        onRefill(*v, litres);
    }
}

void FuelStation::onRefill(VehicleController& /*vehicle*/, float /*litres*/) {}

}  // namespace bl
