/*
 * Builds the engine, runs one session and takes it down again. run() opens the log and the saves
 * first, then adds the platform, the game's systems, the services and the scenes, in that order
 * because later stages look up what earlier ones put into the engine. Control then goes to a
 * headless or a windowed loop, and both get their script commands from registerCommands. Setup
 * failures return 1 or 2 before a loop starts; otherwise the loop's result is returned.
 */
#include "app/Application.h"

#include <filesystem>
#include <iostream>

#include "app/AutomationDriver.h"
#include "app/DesktopDrivingInput.h"
#include "app/DriveToCommand.h"
#include "app/HeadlessRunner.h"
#include "app/LibraryLogRoute.h"
#include "app/MaterialCommands.h"
#include "app/MonkeyCommand.h"
#include "app/PhysicsCommands.h"
#include "app/PlayTimeReport.h"
#include "app/PrefCheckpointSystem.h"
#include "app/RenderCommands.h"
#include "app/ServiceCommands.h"
#include "app/WindowedPlatform.h"
#include "app/WindowedRunner.h"
#include "platform/adoverlay/AdOverlaySystem.h"
#include "platform/ads/AdNetwork.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Engine.h"
#include "platform/crash/CrashReporter.h"
#include "platform/input/ControlBindings.h"
#include "platform/input/InputSystem.h"
#include "platform/messaging/Messaging.h"
#include "platform/os/OsServices.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/rewards/WallClock.h"
#include "platform/services/ServiceClockSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/VehiclePackage.h"
#include "scenes/GameScenes.h"
#include "scenes/levels/LevelCatalog.h"

namespace bl {

// Needs the services installed, because the ad, analytics and messaging objects are looked up
// here. The driver's constructor has already added its own commands, and addCommand overwrites by
// name, so reusing a name here would replace the earlier command.
void Application::registerCommands(AutomationDriver& driver) {
    PhysicsCommands::registerAll(driver);
    DriveToCommand::registerWith(driver);
    RenderCommands::registerAll(driver);
    MaterialCommands::registerAll(driver);
    Engine& e = driver.context().engine;
    ServiceCommands::registerAll(driver, e.service<AdNetwork>(), e.service<Analytics>(),
                                 e.service<Messaging>());
    MonkeyCommand::registerWith(driver, e.service<AdNetwork>());
}

void Application::installSystems(Engine& engine) const {
    engine.addSystem(std::make_unique<OsServices>(engine, !options_.headless));
    PhysicsWorld::install(engine);
    LevelCatalog& levels = LevelCatalog::install(engine);
    if (!options_.levelsDir.empty()) levels.setLevelsDir(options_.levelsDir);
    VehiclePackage& vehicles = VehiclePackage::install(engine);
    const ControlBindings& bindings = ControlBindings::install(engine);
    // Input and UI systems are looked up, so the platform must be installed first. Without an
    // InputSystem the vehicles get no desktop input; a missing UiSystem is passed on as null,
    // which DesktopDrivingInput accepts. The engine takes ownership of the new system and the
    // vehicles are given its address.
    if (const InputSystem* input = engine.system<InputSystem>())
        vehicles.setDesktopInput(&engine.addSystem(
            std::make_unique<DesktopDrivingInput>(*input, engine.system<UiSystem>(), &bindings)));
}

bool Application::installServices(Engine& engine) const {
    // The same headless test decides below whether a ServiceClockSystem is added to advance the
    // manual clocks; keep the two together.
    const auto clock =
        options_.headless ? ServiceWorker::Clock::Manual : ServiceWorker::Clock::Real;
    AdSettings ads;
    ads.seed = options_.seed;
    ads.clock = clock;
    // Applied over the seed and clock set above. A non-empty reason means a bad setting and ends
    // the start with exit code 2.
    if (!options_.adSettings.empty()) {
        const std::string why = ads.apply(options_.adSettings);
        if (!why.empty()) {
            std::cerr << "busline: --ad-settings: " << why << std::endl;
            return false;
        }
    }
    engine.provideService(std::make_unique<AdNetwork>(ads, engine.log()));
    AnalyticsSettings analytics;
    analytics.clock = clock;
    engine.provideService(std::make_unique<Analytics>(options_.dataDir + "/analytics.jsonl",
                                                      engine.log(), analytics));
    MessagingSettings messaging;
    messaging.clock = clock;
    engine.provideService(std::make_unique<Messaging>(engine.prefs(), engine.log(), messaging));
    engine.provideService<RewardClock>(std::make_unique<WallClock>());
    // Headless runs outpace real time: the stand-ins' clocks follow the frames instead, so
    // their reports come after the same game time in every run.
    if (options_.headless) {
        // This list has to match the services given the manual clock above; another such service
        // needs its own entry.
        std::vector<ServiceClockSystem::Advance> clocks{
            [&e = engine](ServiceWorker::Duration d) { e.service<AdNetwork>().advance(d); },
            [&e = engine](ServiceWorker::Duration d) { e.service<Analytics>().advance(d); },
            [&e = engine](ServiceWorker::Duration d) { e.service<Messaging>().advance(d); }};
        engine.addSystem(std::make_unique<ServiceClockSystem>(engine.time(), std::move(clocks)));
    }
    auto& crashes =
        engine.provideService(std::make_unique<CrashReporter>(options_.dataDir + "/crashes.log"));
    engine.setCrashReporter(crashes.sink());
    return true;
}

int Application::run() {
    std::error_code ec;
    // An existing directory is no error here, so a second run in the same place goes on.
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) {
        std::cerr << "busline: cannot create data directory " << options_.dataDir << ": "
                  << ec.message() << std::endl;
        return 1;
    }
    Engine engine(options_.seed);
    // The terminal gets what needs a look; busline.log keeps every line.
    engine.log().setConsole(true, options_.verbose ? Log::Level::Normal : Log::Level::Warning);
    // Declared after the engine, whose log it is given, and so destroyed before it.
    const LibraryLogRoute libraries(engine.log(), !options_.headless);
    const std::string logPath = options_.dataDir + "/busline.log";
    if (std::string why; !engine.log().openFile(logPath, why))
        engine.log().warning("cannot open the log file " + logPath + " (" + why +
                             "): the log goes to the terminal only");
    const std::string prefsPath = options_.dataDir + "/prefs.sqlite3";
    auto prefs = SqlitePrefStore::open(prefsPath, engine.log());
    // A file that cannot be written (read-only place, full disk) is shown as it is and left
    // untouched: every purchase or unlock fails with an error line instead of seeming saved.
    std::unique_ptr<PrefStore> unsaved;
    // Three steps: a writable store, then a read-only one over the same file, then one in memory
    // when even that does not open. prefs and unsaved are never both set. run() keeps ownership of
    // whichever is used, and the engine gets a bare pointer.
    if (!prefs) {
        engine.log().error(std::string(kUnsavedLine));
        prefs = SqlitePrefStore::openReadOnly(prefsPath, engine.log());
        if (!prefs) unsaved = std::make_unique<MemoryPrefStore>(&engine.log());
    }
    if (prefs) {
        engine.setPrefs(prefs.get());
        prefs->followSteps(engine.steps());
        engine.addSystem(std::make_unique<PrefCheckpointSystem>(*prefs));
    } else {
        engine.setPrefs(unsaved.get());
    }
    // Window (or null backends headless), input first so every later system sees this frame's
    // input.
    auto platform = WindowedPlatform::install(engine, options_, std::cerr);
    if (!platform) return 1;
    installSystems(engine);
    if (!installServices(engine)) return 2;
    engine.addSystem(std::make_unique<AdOverlaySystem>(engine, engine.service<AdNetwork>()));
    GameScenes::registerAll(engine);
    // Can be checked only after registerAll has made the scenes known to the engine.
    if (!engine.hasScene(options_.startScene)) {
        std::cerr << "busline: no scene with build index " << options_.startScene << std::endl;
        return 2;
    }
    if (onReady_) onReady_(engine);
    engine.loadSceneAsync(options_.startScene);
    const int rc = options_.headless
                       ? runHeadless(engine)
                       : WindowedRunner::run(engine, *platform, options_.fps, options_.script,
                                             registerCommands, std::cout, std::cerr);
    engine.log().info(PlayTimeReport::line(engine.time()));
    engine.quit();
    // Scripts may still write saves while they are torn down: the store goes last.
    engine.shutdown();
    prefs.reset();
    unsaved.reset();
    return rc;
}

// With no script the game runs until a quit and the result is 0. With one, the run ends when the
// script does and returns the driver's exit code.
int Application::runHeadless(Engine& engine) {
    HeadlessRunner runner(engine, options_.fps);
    if (options_.script.empty()) {
        runner.runUntilQuit();
        return 0;
    }
    // The frame callback holds a reference to runner, which must therefore be declared first and
    // outlive the driver.
    AutomationDriver driver(CommandContext{
        engine, std::cout, [&runner](int n) { runner.runFrames(n); }, runner.frameSeconds()});
    registerCommands(driver);
    return driver.runFile(options_.script, std::cerr);
}

}  // namespace bl
