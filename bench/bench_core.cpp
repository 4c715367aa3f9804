// Frame cost of the runtime core: 1000 objects, each turned every frame by its own behaviour.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {

class Rotor : public bl::Behaviour {
  public:
    void everyFrame() override {
        yaw_ += 100.0f * static_cast<float>(engine().time().deltaTime());
        transform().setEulerAngles({0.0f, yaw_, 0.0f});
    }

  private:
    float yaw_ = 0.0f;
};

void Rotors1000(benchmark::State& state) {
    constexpr int kFrames = 3000;
    double totalSeconds = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bl::Engine engine(1);
        engine.registerScene(0, "rotors", [](bl::Scene& scene) {
            for (int i = 0; i < 1000; ++i) {
                bl::GameObject& g = scene.createRoot("rotor" + std::to_string(i));
                g.transform().setPosition(
                    {static_cast<float>(i % 40) * 2.0f, 0.0f, static_cast<float>(i / 40) * 2.0f});
                g.addComponent<Rotor>();
            }
        });
        engine.loadSceneAsync(0);
        engine.frame(1.0 / 60.0);  // builds the scene; not measured
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < kFrames; ++f) engine.frame(1.0 / 60.0);
        totalSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += kFrames;
        state.PauseTiming();
        engine.shutdown();
        state.ResumeTiming();
    }
    state.counters["us_per_frame"] = totalSeconds * 1e6 / static_cast<double>(frames);
}

}  // namespace

BENCHMARK(Rotors1000)->Unit(benchmark::kMillisecond)->Iterations(3);
