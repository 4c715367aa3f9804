// Frame cost with physics: the core's 1000 rotors plus a ground box and 100 falling boxes, and
// the proving ground with both buses driving.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/FrameTimer.h"
#include "bench/RotorGrid.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehiclePackage.h"
#include "scenes/ProvingGround.h"

namespace {

// Adds the physics load on top of the plain rotor grid, so the rotors' share of the work stays the
// same as in the core benchmark.
void buildRotorsAndBoxes(bl::Scene& scene) {
    bench::buildRotorGrid(scene);
    bl::GameObject& ground = scene.createRoot("Ground");
    ground.transform().setPosition({0, -1, 0});
    ground.addComponent<bl::BoxCollider>(glm::vec3(400, 2, 400));
    for (int i = 0; i < 100; ++i) {
        bl::GameObject& b = scene.createRoot("box" + std::to_string(i));
        // A wall of ten columns and ten rows in the plane z = 0, its lowest row at y = 2: box 37
        // goes to x = 14, y = 8.
        b.transform().setPosition(
            {static_cast<float>(i % 10) * 2.0f, 2.0f + static_cast<float>(i / 10) * 2.0f, 0.0f});
        b.addComponent<bl::BoxCollider>(glm::vec3(1));
        b.addComponent<bl::Rigidbody>(1.0f);
    }
}

// Each iteration drops the boxes anew and runs 50 simulated seconds, so the mean covers the fall
// and whatever follows it.
void RotorsAndBoxes(benchmark::State& state) {
    constexpr int kFrames = 3000;
    double seconds = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bl::Engine engine(1);
        bl::PhysicsWorld::install(engine);
        engine.registerScene(0, "rotors+boxes", buildRotorsAndBoxes);
        engine.loadSceneAsync(0);
        engine.frame(1.0 / 60.0);  // builds the scene; not measured
        state.ResumeTiming();
        seconds += bench::timeFrames(engine, kFrames);
        frames += kFrames;
        state.PauseTiming();
        engine.shutdown();
        state.ResumeTiming();
    }
    state.counters["us_per_frame"] = seconds * 1e6 / static_cast<double>(frames);
}

// Reports the cost per physics step, not per frame, by dividing the time by the steps the engine
// counted.
void ProvingGround(benchmark::State& state) {
    constexpr int kFrames = 1800;  // 30 s: the player runs up the runway, the opponent laps
    double seconds = 0.0;
    std::uint64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bl::Engine engine(1);
        // The bl:: prefix is needed: inside this function the bare name means the benchmark
        // itself.
        engine.registerScene(bl::ProvingGround::kBuildIndex, "pg", bl::ProvingGround::build);
        engine.loadSceneAsync(bl::ProvingGround::kBuildIndex);
        engine.frame(1.0 / 60.0);
        // Taken after the building frame, so that frame's steps are left out of the count.
        const std::uint64_t before = engine.time().physicsStepCount();
        state.ResumeTiming();
        // The gas is set once, before timeFrames starts its stopwatch, though the benchmark's own
        // timer is already running.
        seconds += bench::timeFrames(engine, kFrames, [&] {
            bl::VehiclePackage::of(engine).scriptedInput().setHeld(bl::DrivingButton::Gas, true);
        });
        steps += engine.time().physicsStepCount() - before;
        state.PauseTiming();
        engine.shutdown();
        state.ResumeTiming();
    }
    state.counters["us_per_step"] = seconds * 1e6 / static_cast<double>(steps);
}

}  // namespace

// Three fixed iterations make 9000 measured frames.
BENCHMARK(RotorsAndBoxes)->Unit(benchmark::kMillisecond)->Iterations(3);
// Three iterations of 1800 frames cover 90 simulated seconds.
BENCHMARK(ProvingGround)->Unit(benchmark::kMillisecond)->Iterations(3);
