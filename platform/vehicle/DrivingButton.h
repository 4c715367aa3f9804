#pragma once

#include <optional>
#include <string_view>

namespace bl {

// The on-screen driving buttons; keyboard and gamepad feed the same ones.
enum class DrivingButton { Gas, Brake, Left, Right, Handbrake, Headlights, Nitro, Count };

// "gas", "brake", "left", "right", "handbrake", "headlights", "nitro".
std::optional<DrivingButton> drivingButtonFromName(std::string_view name);

}  // namespace bl
