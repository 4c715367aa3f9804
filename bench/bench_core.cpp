// Frame cost of the runtime core: 1000 objects, each turned every frame by its own behaviour.
#include <benchmark/benchmark.h>

#include "bench/FrameTimer.h"
#include "bench/RotorGrid.h"
#include "platform/core/Engine.h"

namespace {

void Rotors1000(benchmark::State& state) {
    constexpr int kFrames = 3000;
    double totalSeconds = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bl::Engine engine(1);
        engine.registerScene(0, "rotors", bench::buildRotorGrid);
        engine.loadSceneAsync(0);
        engine.frame(1.0 / 60.0);  // builds the scene; not measured
        state.ResumeTiming();
        totalSeconds += bench::timeFrames(engine, kFrames);
        frames += kFrames;
        state.PauseTiming();
        engine.shutdown();
        state.ResumeTiming();
    }
    state.counters["us_per_frame"] = totalSeconds * 1e6 / static_cast<double>(frames);
}

}  // namespace

BENCHMARK(Rotors1000)->Unit(benchmark::kMillisecond)->Iterations(3);
