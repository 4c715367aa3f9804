#pragma once

namespace bl {

// What a driver (player controls or opponent) asks of a vehicle for the coming steps.
struct VehicleInputs {
    float throttle = 0.0f;   // 0 … 1
    float brake = 0.0f;      // 0 … 1
    float steer = 0.0f;      // -1 left … 1 right
    float handbrake = 0.0f;  // 0 … 1
    float nitro = 0.0f;      // 0 … 1
};

}  // namespace bl
