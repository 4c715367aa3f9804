/*
 * Turns a button name into its enum value by its place in a table, which must therefore keep the
 * enum's order.
 */
#include "platform/vehicle/DrivingButton.h"

#include <array>

namespace bl {

std::optional<DrivingButton> drivingButtonFromName(std::string_view name) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "gas", "brake", "left", "right", "handbrake", "headlights", "nitro"};
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<DrivingButton>(i);
    return std::nullopt;
}

}  // namespace bl
