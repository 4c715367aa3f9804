#pragma once

#include "app/AppOptions.h"

namespace bl {

class AutomationDriver;
class Engine;

// One run of the game: data directory, log, saves, scenes, then the headless or windowed loop.
class Application {
  public:
    explicit Application(AppOptions options) : options_(std::move(options)) {}
    int run();

  private:
    static void registerCommands(AutomationDriver& driver);
    int runHeadless(Engine& engine);
    void installSystems(Engine& engine) const;
    bool installServices(Engine& engine) const;

    AppOptions options_;
};

}  // namespace bl
