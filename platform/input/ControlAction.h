#pragma once

namespace bl {

// What the player's keys and pad buttons do in a level: the driving buttons first, in the order
// of `DrivingButton`, then the HUD's buttons that keys press (the engine, the horn, the gear).
enum class ControlAction {
    Gas,
    Brake,
    Left,
    Right,
    Handbrake,
    Headlights,
    Nitro,
    Engine,
    Horn,
    Gear,
    Count
};

}  // namespace bl
