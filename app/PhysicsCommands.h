#pragma once

#include <string>
#include <vector>

namespace bl {

class AutomationDriver;
struct CommandContext;

// Automation commands of the physics and vehicle packages:
//   input BUTTON on|off   (gas, brake, left, right, handbrake, headlights, nitro)
//   expect-speed MIN MAX  (the player vehicle's speed in km/h lies within)
//   enter-zone TAG        (the player vehicle onto the first active trigger whose object has TAG)
// and the `print` topics `speed` (player vehicle, km/h) and `position NAME`.
class PhysicsCommands {
  public:
    static void registerAll(AutomationDriver& driver);
};

}  // namespace bl
