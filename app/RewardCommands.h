#pragma once

namespace bl {

class AutomationDriver;

// Automation commands of the reward clock (what a player changing the device's clock does):
//   reward-clock move [+|-]N(s|m|h|d)   moves the clock the reward calendar and timers go by
//   print reward-clock                  prints reward-clock=SECONDS (since 1970, UTC)
class RewardCommands {
  public:
    static void registerAll(AutomationDriver& driver);
};

}  // namespace bl
