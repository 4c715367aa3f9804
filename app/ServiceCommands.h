#pragma once

namespace bl {

class AdNetwork;
class Analytics;
class AutomationDriver;
class Messaging;

// Automation commands of the service stand-ins; the services must outlive the driver.
//   app-state background|foreground   what the window's focus and minimize events report
//   expect-event NAME [COUNT]         the analytics event was sent (exactly COUNT times)
//   push-message SENDER TEXT          a push message arrives from SENDER
//   ad-close                          the player closes the full-screen ad on screen
//   ad-settings KEY=VALUE...          change the ad network's behaviour (see AdSettings)
class ServiceCommands {
  public:
    static void registerAll(AutomationDriver& driver, AdNetwork& ads, Analytics& analytics,
                            Messaging& messaging);
};

}  // namespace bl
