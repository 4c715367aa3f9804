#pragma once

namespace bl {

class AutomationDriver;

// The automation command `drive-to TAG [SECONDS]`: the player bus drives itself along the level's
// road, on its driving buttons, to the nearest active trigger zone tagged TAG (nearest along the
// road onward from where the bus faces) and stops in it, within SECONDS of game time (120).
class DriveToCommand {
  public:
    static void registerWith(AutomationDriver& driver);
};

}  // namespace bl
