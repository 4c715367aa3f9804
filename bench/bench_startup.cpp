// The game's start as a player sees it, headless, through the app's own set-up: a fresh data
// directory, the splash until it opens the main menu, then quit. Counters (milliseconds):
//   splash_first_frame  from the start of the run to the end of the splash's first frame
//   menu_switch         the frame that unloads the splash and builds the menu, start to end
//   to_menu             from the start of the run to the end of the menu's first frame
// cold_... is the first iteration of the process, which makes the generated assets (once per
// process); warm_... is the mean of the later iterations, which find them made.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/Application.h"
#include "platform/core/Engine.h"
#include "shell/SceneTable.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Marks the moments of the start in the engine's own frame loop.
class StartupProbe : public bl::EngineSystem {
  public:
    struct Marks {
        Clock::time_point start, splashFirstFrame, menuSwitchStart, menuFirstFrame;
    };

    explicit StartupProbe(Marks& marks) : marks_(marks) {}

    void sceneUnloading(bl::Scene& scene) override {
        if (scene.buildIndex() == bl::SceneTable::kSplash) marks_.menuSwitchStart = Clock::now();
    }
    void sceneLoaded(bl::Scene& scene) override { loaded_ = scene.buildIndex(); }
    // The probe is the last system: its render ends the frame's work.
    void render() override {
        if (loaded_ == bl::SceneTable::kSplash) marks_.splashFirstFrame = Clock::now();
        if (loaded_ == bl::SceneTable::kMainMenu) marks_.menuFirstFrame = Clock::now();
        loaded_ = -1;
    }

  private:
    Marks& marks_;
    int loaded_ = -1;
};

std::string writeScript(const std::filesystem::path& dir) {
    const auto path = dir / "to-menu.script";
    std::ofstream out(path);
    // The splash opens the menu after 7 s and 101 bar steps.
    out << "wait 9.6\nexpect-scene 1\nquit\n";
    return path.string();
}

StartupProbe::Marks runOnce(const std::filesystem::path& root, const std::string& script) {
    const auto data = root / "data";
    std::filesystem::remove_all(data);
    bl::AppOptions options;
    options.headless = true;
    options.dataDir = data.string();
    options.script = script;
    StartupProbe::Marks marks;
    bl::Application app(options, [&marks](bl::Engine& engine) {
        engine.log().setConsole(false);
        engine.addSystem(std::make_unique<StartupProbe>(marks));
    });
    marks.start = Clock::now();
    if (app.run() != 0) throw std::runtime_error("the start-up script failed");
    return marks;
}

void StartupToMenu(benchmark::State& state) {
    const auto root =
        std::filesystem::temp_directory_path() / ("busline-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(root);
    const std::string script = writeScript(root);
    static bool cold = true;
    double splash = 0, menu = 0, total = 0;
    std::int64_t warm = 0;
    for (auto _ : state) {
        const StartupProbe::Marks m = runOnce(root, script);
        const double s = msSince(m.start, m.splashFirstFrame);
        const double b = msSince(m.menuSwitchStart, m.menuFirstFrame);
        const double t = msSince(m.start, m.menuFirstFrame);
        if (cold) {
            state.counters["cold_splash_first_frame"] = s;
            state.counters["cold_menu_switch"] = b;
            state.counters["cold_to_menu"] = t;
            cold = false;
            continue;
        }
        splash += s;
        menu += b;
        total += t;
        ++warm;
    }
    if (warm > 0) {
        const auto n = static_cast<double>(warm);
        state.counters["warm_splash_first_frame"] = splash / n;
        state.counters["warm_menu_switch"] = menu / n;
        state.counters["warm_to_menu"] = total / n;
    }
    std::filesystem::remove_all(root);
}

}  // namespace

BENCHMARK(StartupToMenu)->Unit(benchmark::kMillisecond)->Iterations(5);
