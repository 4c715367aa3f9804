/*
 * Keeps one package per engine and merges its driving devices into one answer. Buttons count as
 * held when either scripted or desktop input holds them, while the axes come from the desktop
 * alone and read 0 without one.
 */
#include "platform/vehicle/VehiclePackage.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/vehicle/VehicleController.h"

namespace bl {

// Safe to repeat: an installed package is returned with its settings and player untouched.
VehiclePackage& VehiclePackage::install(Engine& engine) {
    if (auto* p = engine.system<VehiclePackage>()) return *p;
    return engine.addSystem(std::make_unique<VehiclePackage>());
}

VehiclePackage& VehiclePackage::of(Engine& engine) {
    if (auto* p = engine.system<VehiclePackage>()) return *p;
    throw std::logic_error("no vehicle package installed in the engine");
}

VehicleController* VehiclePackage::playerVehicle() const {
    return player_.get();
}

void VehiclePackage::setPlayerVehicle(VehicleController* vehicle) {
    player_ = vehicle;
}

bool VehiclePackage::held(DrivingButton button) const {
    // Answered before any device is asked, so no source is queried with this value.
    if (button == DrivingButton::Count) return false;
    return scripted_.held(button) || (desktop_ && desktop_->held(button));
}

float VehiclePackage::steerAxis() const {
    // Clamped here so that callers can rely on the range whatever the device reports.
    return desktop_ ? std::clamp(desktop_->steerAxis(), -1.0f, 1.0f) : 0.0f;
}

float VehiclePackage::gasAxis() const {
    return desktop_ ? std::clamp(desktop_->gasAxis(), 0.0f, 1.0f) : 0.0f;
}

float VehiclePackage::brakeAxis() const {
    return desktop_ ? std::clamp(desktop_->brakeAxis(), 0.0f, 1.0f) : 0.0f;
}

}  // namespace bl
