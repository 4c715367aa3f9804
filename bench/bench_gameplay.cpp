// The gameplay scene on the test level of a mode (0 route, 1 parking, 2 school), headless,
// through the app's own set-up. Counters:
//   GameplaySceneLoad  cold_build_ms: building scene 2 with its level and environment from the
//                      files in a fresh process (the generated assets are made then);
//                      warm_build_ms: the mean of the later builds, which find them made.
//   LevelFrame         us_per_frame: one whole headless frame (physics, scripts, display)
//                      while the bus drives with the gas held (wall time; cpu_us_per_frame
//                      the main thread's own time, which a loaded machine does not inflate).
#include <benchmark/benchmark.h>

#include "bench/LevelRun.h"
#include "scenes/GameplayScene.h"

namespace {

void GameplaySceneLoad(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    bool cold = true;
    double warm = 0.0;
    std::int64_t warmRuns = 0;
    for (auto _ : state) {
        double ms = 0.0;
        bench::runLevel("frames 2\nquit\n", mode, [&ms](bl::Engine& engine) {
            engine.registerScene(2, "Gameplay", [&ms](bl::Scene& scene) {
                const auto start = bench::Clock::now();
                bl::GameplayScene::build(scene);
                ms = bench::msBetween(start, bench::Clock::now());
            });
        });
        if (cold) {
            state.counters["cold_build_ms"] = ms;
            cold = false;
            continue;
        }
        warm += ms;
        ++warmRuns;
    }
    if (warmRuns > 0) state.counters["warm_build_ms"] = warm / static_cast<double>(warmRuns);
}

void LevelFrame(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    bench::DrivingFrames::Figures figures;
    for (auto _ : state) {
        bench::runLevel(bench::drivingScript(8.0), mode, [&figures](bl::Engine& engine) {
            engine.addSystem(std::make_unique<bench::DrivingFrames>(engine, figures));
        });
    }
    state.counters["us_per_frame"] = figures.meanMicros();
    state.counters["cpu_us_per_frame"] = figures.meanCpuMicros();
    state.counters["frames"] = static_cast<double>(figures.frames);
}

}  // namespace

BENCHMARK(GameplaySceneLoad)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(LevelFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);
