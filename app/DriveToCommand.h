#pragma once

namespace bl {

class AutomationDriver;

// The automation command `drive-to TAG [SECONDS]`: the player bus drives itself along the level's
// road, on its driving buttons, to the nearest active trigger zone tagged TAG (nearest along the
// road onward from where the bus faces) and stops in it, within SECONDS of game time (120). A
// zone with a manoeuvre is reached by its legs, forwards and in reverse; LEGS drives only the
// first legs of the way and stops where the next would begin (to look at a manoeuvre half done).
class DriveToCommand {
  public:
    static void registerWith(AutomationDriver& driver);
};

}  // namespace bl
