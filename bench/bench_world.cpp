// The town's life in a level frame: the route test level (first town district) driven with the
// gas held for 8 s, headless and through the GL backend offscreen, with and without the moving
// traffic, the waiting people, the bystanders and the minimap's top-down render.
//   TownFrame/L     L = 0 without the town's life and minimap, 1 with them, 2 without the
//                   minimap, 3 without the town's life (headless):
//                   us_per_frame (wall), cpu_us_per_frame (main thread)
//   TownFrameGl/L   the same through Mesa at 1280x720, glFinish at each frame's end:
//                   ms_per_frame, fps
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <vector>

#include "bench/LevelRun.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/RenderSystem.h"

namespace {

// Takes the town's life and the minimap out of the scene as it loads.
class Lifeless : public bl::EngineSystem {
  public:
    Lifeless(bl::Engine& engine, std::vector<const char*> paths)
        : engine_(engine), paths_(std::move(paths)) {}
    void sceneLoaded(bl::Scene& /*scene*/) override {
        for (const char* path : paths_)
            if (bl::GameObject* g = engine_.findPath(path, true)) g->setActive(false);
    }

  private:
    bl::Engine& engine_;
    std::vector<const char*> paths_;
};

// What each argument leaves out: 0 the town's life and the minimap, 1 nothing, 2 the minimap,
// 3 the town's life.
std::vector<const char*> leftOut(int arg) {
    const char* ambient = "enviromet/enviromet0/Ambient";
    switch (arg) {
        case 0:
            return {ambient, "MinimapCamera", "MinimapSystem"};
        case 2:
            return {"MinimapCamera", "MinimapSystem"};
        case 3:
            return {ambient};
        default:
            return {};
    }
}

class FinishFrames : public bl::EngineSystem {
  public:
    void render() override { glFinish(); }
};

void run(benchmark::State& state, bool gl) {
    const int arg = static_cast<int>(state.range(0));
    bench::DrivingFrames::Figures figures;
    std::string error;
    for (auto _ : state) {
        bench::runLevel(bench::drivingScript(8.0), 0, [&](bl::Engine& engine) {
            engine.addSystem(std::make_unique<Lifeless>(engine, leftOut(arg)));
            if (gl) {
                auto backend = bl::GlRenderBackend::createOffscreen(1280, 720, error);
                if (!backend) return;
                auto* render = engine.system<bl::RenderSystem>();
                render->setBackend(std::move(backend));
                render->setScreenSize({1280, 720});
                engine.addSystem(std::make_unique<FinishFrames>());
            }
            engine.addSystem(std::make_unique<bench::DrivingFrames>(engine, figures));
        });
    }
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (gl) {
        const double ms = figures.meanMicros() / 1000.0;
        state.counters["ms_per_frame"] = ms;
        state.counters["fps"] = ms > 0.0 ? 1000.0 / ms : 0.0;
    } else {
        state.counters["us_per_frame"] = figures.meanMicros();
        state.counters["cpu_us_per_frame"] = figures.meanCpuMicros();
    }
    state.counters["frames"] = static_cast<double>(figures.frames);
}

void TownFrame(benchmark::State& state) {
    run(state, false);
}

void TownFrameGl(benchmark::State& state) {
    run(state, true);
}

}  // namespace

BENCHMARK(TownFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(TownFrameGl)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
