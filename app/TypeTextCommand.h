#pragma once

namespace bl {

class AutomationDriver;

// type TEXT: the letters of TEXT arrive as the window's text input does for a player typing
// them, one composed letter per event, then one frame runs. Only a text field being edited
// takes them, as in the window.
class TypeTextCommand {
  public:
    static void registerWith(AutomationDriver& driver);
};

}  // namespace bl
