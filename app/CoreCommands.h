#pragma once

namespace bl {

class AutomationDriver;

// The driver's own commands: time, scenes, preferences, log lines, objects and texts.
class CoreCommands {
  public:
    static void registerAll(AutomationDriver& driver);
};

}  // namespace bl
