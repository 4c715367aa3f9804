#pragma once

#include <functional>

#include "app/AppOptions.h"

namespace bl {

class AutomationDriver;
class Engine;

// One run of the game: data directory, log, saves, scenes, then the headless or windowed loop.
class Application {
  public:
    using EngineHook = std::function<void(Engine&)>;
    // Logged as an error when the preference file cannot be used and the game plays from memory.
    static constexpr const char* kUnsavedLine =
        "prefs: playing on without saving; nothing of this session will be kept";

    // `onReady` (benchmarks) runs once every system and service is installed, before the first
    // scene is requested.
    explicit Application(AppOptions options, EngineHook onReady = {})
        : options_(std::move(options)), onReady_(std::move(onReady)) {}
    int run();

  private:
    static void registerCommands(AutomationDriver& driver);
    int runHeadless(Engine& engine);
    void installSystems(Engine& engine) const;
    bool installServices(Engine& engine) const;

    AppOptions options_;
    EngineHook onReady_;
};

}  // namespace bl
