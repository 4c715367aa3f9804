#pragma once

namespace bl {

enum class MobileControllerType { TouchButtons, Gyro, SteeringWheel, Joystick };
enum class VehicleInputSource { Mobile, KeyboardGamepad };

// The vehicle package's settings: one object per engine, held by VehiclePackage.
struct VehicleSettings {
    int behaviorPreset = 0;        // driving-behaviour preset index
    bool runEngineAtAwake = true;  // vehicles start with their engine running
    float uiSensitivity = 3.0f;    // how fast a held on-screen button's input rises (per s)
    float uiGravity = 5.0f;        // how fast it falls back after release (per s)
    MobileControllerType controllerType = MobileControllerType::TouchButtons;
    float gyroSensitivity = 2.5f;
    VehicleInputSource inputSource = VehicleInputSource::Mobile;
    bool automaticGear = true;
};

}  // namespace bl
