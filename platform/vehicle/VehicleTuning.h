#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace bl {

// One wheel: where its suspension is mounted in the chassis frame (origin = centre of mass).
struct WheelSpec {
    glm::vec3 connection{0.0f};
    bool steered = false;
    bool powered = false;
    bool handbrake = false;
};

// Physical values of a vehicle. The defaults are a 12 t, 12 m city bus; docs/vehicle.md says
// where each number comes from.
struct VehicleTuning {
    float mass = 12000.0f;                       // kg
    glm::vec3 chassisSize{2.5f, 3.0f, 12.0f};    // m
    glm::vec3 chassisCenter{0.0f, 0.9f, -0.3f};  // chassis box centre from the centre of mass
    float wheelRadius = 0.5f;
    float suspensionRestLength = 0.35f;
    float suspensionTravelCm = 25.0f;
    float suspensionStiffness = 20.0f;  // per unit of chassis mass (Bullet's scale)
    float dampingCompression = 2.5f;
    float dampingRelaxation = 3.5f;
    float maxSuspensionForce = 150000.0f;  // N per wheel
    float frictionSlip = 1.6f;
    float rollInfluence = 0.1f;
    std::vector<WheelSpec> wheels = {
        {{-1.05f, -0.3f, 4.2f}, true, false, false},
        {{1.05f, -0.3f, 4.2f}, true, false, false},
        {{-1.05f, -0.3f, -3.3f}, false, true, true},
        {{1.05f, -0.3f, -3.3f}, false, true, true},
    };

    float maxDriveForce = 60000.0f;    // N at the wheels in first gear
    float maxPower = 330000.0f;        // W
    float brakeForce = 90000.0f;       // N, all wheels together
    float handbrakeForce = 50000.0f;   // N, the handbrake wheels together
    float holdForce = 200000.0f;       // N, parking hold at a standstill
    float nitroForceFactor = 1.5f;     // drive force multiplier with full nitro
    float dragCoefficient = 3.4f;      // N per (m/s)²: ½ ρ Cd A
    float rollingResistance = 0.008f;  // × weight
    float governorBand = 1.5f;         // m/s below the cap where drive force fades out
    float maxReverseKmh = 20.0f;
    float maxSteerAngle = 35.0f;         // degrees at a standstill
    float highSpeedSteerFactor = 0.35f;  // of maxSteerAngle at 30 m/s and above
    float steerRate = 2.5f;              // full lock changes per second
    std::array<float, 6> gearRatios = {1.0f, 0.72f, 0.55f, 0.44f, 0.37f, 0.32f};
    float fuelCapacity = 250.0f;  // litres
    float fuelPerSecond = 0.05f;  // litres per second at full throttle
};

}  // namespace bl
