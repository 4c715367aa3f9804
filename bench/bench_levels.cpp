// Reading a test level with its environment and building both into a scene, per mode: the part
// of a level's loading that the level files cost.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "scenes/levels/LevelBuilder.h"
#include "scenes/levels/LevelCatalog.h"
#include "scenes/levels/ZoneBehaviours.h"

namespace {

// Times the single frame in which a queued scene is read and built. Each iteration gets a fresh
// engine, whose set-up and shutdown stay outside the timing.
void LevelBuild(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const bl::LevelCatalog catalog(std::string(BUSLINE_SOURCE_DIR) + "/tests/fixtures/levels");
    double seconds = 0.0;
    std::int64_t builds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bl::Engine engine(1);
        bl::PhysicsWorld::install(engine);
        // The game's traffic script is the scene's to attach; here the zone only gets its box.
        bl::ZoneBehaviours::install(engine).add(
            "traffic", [](bl::GameObject&, const nlohmann::json&, bl::LevelBuildContext&) {});
        // Runs later, inside the timed frame, so reading the files counts as well as building. The
        // captured references stay valid because that frame belongs to the same iteration.
        engine.registerScene(0, "level", [&](bl::Scene& s) {
            const auto env =
                catalog.loadEnvironment(bl::LevelCatalog::environmentOf(mode, 0), engine.log());
            const auto level = catalog.loadLevel(mode, 0, engine.log());
            // An empty load result is skipped here; the log's error count decides below whether
            // the iteration was good.
            if (env) bl::LevelBuilder::buildEnvironment(*env, s.createRoot("enviromet"), engine);
            if (level) bl::LevelBuilder::build(*level, s.createRoot("level"), engine);
        });
        // Only queues the scene; the next frame builds it.
        engine.loadSceneAsync(0);
        state.ResumeTiming();
        // A stopwatch of its own, so the counter does not depend on the benchmark's pausing and
        // resuming.
        const auto start = std::chrono::steady_clock::now();
        engine.frame(1.0 / 60.0);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++builds;
        state.PauseTiming();
        // Read before the shutdown, so that only errors up to the end of the build count.
        const bool built = engine.log().errorCount() == 0;
        engine.shutdown();
        state.ResumeTiming();
        if (!built) {
            // SkipWithError does not leave the loop by itself, hence the break. This build is
            // already counted, so the division below never has a zero divisor.
            state.SkipWithError("the test level did not build");
            break;
        }
    }
    // Mean in milliseconds: 0.5 s over 10 builds gives 50.
    state.counters["ms_per_build"] = seconds * 1e3 / static_cast<double>(builds);
}
// Both ends are included: modes 0, 1, 2 and 3 each get their own result.
BENCHMARK(LevelBuild)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// One shipped environment on its own, read and built: town district B has no test level.
void EnvironmentBuild(benchmark::State& state) {
    // The argument is the environment's index itself, not a mode to be mapped through
    // environmentOf.
    const int index = static_cast<int>(state.range(0));
    const bl::LevelCatalog catalog;
    double seconds = 0.0;
    std::int64_t builds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bl::Engine engine(1);
        bl::PhysicsWorld::install(engine);
        engine.registerScene(0, "environment", [&](bl::Scene& s) {
            if (const auto env = catalog.loadEnvironment(index, engine.log()))
                bl::LevelBuilder::buildEnvironment(*env, s.createRoot("enviromet"), engine);
        });
        // Queued outside the timing, like the level above; the frame below does the reading and
        // building.
        engine.loadSceneAsync(0);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        engine.frame(1.0 / 60.0);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++builds;
        state.PauseTiming();
        engine.shutdown();
        state.ResumeTiming();
    }
    state.counters["ms_per_build"] = seconds * 1e3 / static_cast<double>(builds);
}
// Runs once for each index from 0 to 4.
BENCHMARK(EnvironmentBuild)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
