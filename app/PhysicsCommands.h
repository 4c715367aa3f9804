#pragma once

#include <string>
#include <vector>

namespace bl {

class AutomationDriver;
struct CommandContext;

// Automation commands of the physics and vehicle packages:
//   input BUTTON on|off   (gas, brake, left, right, handbrake, headlights, nitro)
//   enter-zone TAG        (the player vehicle onto the first active trigger whose object has TAG)
// and the `print` topics `speed` (player vehicle, km/h) and `position NAME`, which the core
// `print` command forwards here.
class PhysicsCommands {
  public:
    static void registerAll(AutomationDriver& driver);
    // Handles `print speed` and `print position NAME`; false when the topic is not ours.
    static bool print(const std::vector<std::string>& args, CommandContext& ctx,
                      std::string& error);
};

}  // namespace bl
