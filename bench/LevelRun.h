#pragma once

// Runs the game headless through its own set-up straight into the gameplay scene on the test
// levels, with a script, so a benchmark measures what a player's run does.

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/AppOptions.h"
#include "app/Application.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Times whole frames (from one frame's end to the next one's) while the player bus moves
// faster than 5 km/h; added last, so its render ends the frame's work.
class DrivingFrames : public bl::EngineSystem {
  public:
    // Outlives the engine that owns the probe.
    struct Figures {
        double totalMicros = 0.0;
        double cpuMicros =
            0.0;  // the main thread's own time: what a busy machine adds is not in it
        long frames = 0;
        double meanCpuMicros() const {
            return frames ? cpuMicros / static_cast<double>(frames) : 0.0;
        }
        double meanMicros() const {
            return frames ? totalMicros / static_cast<double>(frames) : 0.0;
        }
    };

    DrivingFrames(bl::Engine& engine, Figures& out) : engine_(engine), out_(out) {}

    void render() override {
        const Clock::time_point now = Clock::now();
        const double cpu = threadCpuMicros();
        const bl::VehicleController* v = bl::VehiclePackage::of(engine_).playerVehicle();
        const bool driving = v && v->speed() > 5.0f;
        if (driving && counting_) {
            out_.totalMicros += std::chrono::duration<double, std::micro>(now - last_).count();
            out_.cpuMicros += cpu - lastCpu_;
            ++out_.frames;
        }
        counting_ = driving;
        last_ = now;
        lastCpu_ = cpu;
    }

  private:
    bl::Engine& engine_;
    Clock::time_point last_;
    static double threadCpuMicros() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) * 1e-3;
    }

    Figures& out_;
    double lastCpu_ = 0.0;
    bool counting_ = false;
};

// Start the level, skip the intro, start the engine and hold the gas for `seconds`.
inline std::string drivingScript(double seconds) {
    return "frames 2\npress stopstartupcoroutinemode1\npress toggleEngine\ninput gas on\nwait " +
           std::to_string(seconds) + "\nquit\n";
}

// One run of `script` in a fresh data folder under a temporary root; `onReady` adds systems or
// sets saved values before the scene loads.
inline void runLevel(const std::string& script, int mode,
                     const std::function<void(bl::Engine&)>& onReady) {
    const auto root = std::filesystem::temp_directory_path() /
                      ("busline-bench-level-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    const auto scriptPath = root / "run.script";
    std::ofstream(scriptPath) << script;
    bl::AppOptions options;
    options.headless = true;
    options.dataDir = (root / "data").string();
    options.script = scriptPath.string();
    options.startScene = 2;
    options.levelsDir = std::string(BUSLINE_SOURCE_DIR) + "/tests/fixtures/levels";
    bl::Application app(options, [&](bl::Engine& engine) {
        engine.log().setConsole(false);
        engine.prefs().setInt("mode", mode);
        if (onReady) onReady(engine);
    });
    const int rc = app.run();
    std::filesystem::remove_all(root);
    if (rc != 0) throw std::runtime_error("the level script failed");
}

}  // namespace bench
