// Renders a busy scene through the real GL backend in a hidden context (Mesa's software
// renderer here): 300 lit meshes over 5 materials and 60 UI widgets at 1280x720. The meshes
// are prop-sized: boxes, 16-sided cylinders, 8x12 spheres and rounded boxes (~150 triangles each).
// RenderLevelScene draws the real gameplay scene (route test level, its town district, the bus,
// the display) at 1280x720 while the bus drives: fps and ms_per_frame of whole frames; the
// argument is the shadows setting (0 off, 1 on).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "bench/LevelRun.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace {

// Built with snprintf: GCC 12 misreads short literal + to_string concatenations at -O3.
std::string named(const char* prefix, int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%d", prefix, i);
    return buf;
}

double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void buildScene(bl::Scene& scene) {
    using namespace bl;
    GameObject& cam = scene.createRoot("Main Camera");
    cam.transform().setPosition({0, 12, -30});
    cam.transform().lookAt({0, 0, 20});
    cam.addComponent<Camera>();
    scene.createRoot("Sun").addComponent<Light>();
    scene.root(1).transform().setLocalEulerAngles({50, 30, 0});
    std::shared_ptr<Mesh> meshes[] = {
        MeshBuilder::makeBox(), MeshBuilder::makeCylinder(0.5f, 1.0f, 16),
        MeshBuilder().sphere(0.6f, 8, 12).build("sphere"),
        MeshBuilder().roundedBox({1.2f, 1, 2}, 0.2f, 2).build("rounded")};
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < 5; ++i) {
        auto m = std::make_shared<Material>(named("m", i));
        m->setColor({0.2f + 0.15f * i, 0.8f - 0.1f * i, 0.5f, 1});
        m->setFloat("_Glossiness", 0.2f * i);
        materials.push_back(m);
    }
    for (int i = 0; i < 300; ++i) {
        GameObject& g = scene.createRoot(named("mesh", i));
        g.transform().setPosition(
            {static_cast<float>(i % 20) * 2.5f - 25.0f, 0.0f, static_cast<float>(i / 20) * 4.0f});
        g.addComponent<MeshRenderer>(meshes[i % 4], materials[static_cast<std::size_t>(i % 5)]);
    }
    GameObject& canvas = scene.createRoot("Canvas");
    canvas.addComponent<Canvas>();
    for (int i = 0; i < 60; ++i) {
        GameObject& w = canvas.createChild(named("w", i));
        w.addComponent<RectTransform>().place(
            {0, 0}, {40.0f + (i % 10) * 185.0f, 40.0f + (i / 10) * 120.0f}, {170, 90}, {0, 0});
        switch (i % 3) {
            case 0:
                w.addComponent<Image>(glm::vec4(0.1f, 0.4f, 0.8f, 0.9f));
                w.addComponent<Button>();
                break;
            case 1:
                w.addComponent<Text>(named("Label ", i), 30.0f);
                break;
            default:
                w.addComponent<Slider>(0.0f, 1.0f, 0.5f);
                break;
        }
    }
}

void RenderScene(benchmark::State& state) {
    std::string error;
    auto gl = bl::GlRenderBackend::createOffscreen(1280, 720, error);
    if (!gl) {
        state.SkipWithError(error.c_str());
        return;
    }
    bl::Engine engine;
    auto& render = engine.addSystem(std::make_unique<bl::RenderSystem>(std::move(gl)));
    render.setScreenSize({1280, 720});
    engine.addSystem(std::make_unique<bl::UiSystem>(engine));
    engine.registerScene(0, "bench", buildScene);
    engine.loadSceneAsync(0);
    engine.frame(1.0 / 60.0);
    double cpu = 0.0;
    for (auto _ : state) {
        const double c0 = threadCpuSeconds();
        engine.frame(1.0 / 60.0);
        glFinish();  // the frame is done when the software renderer is done
        cpu += threadCpuSeconds() - c0;
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cpu_us_per_frame"] = cpu * 1e6 / static_cast<double>(state.iterations());
    state.counters["drawn"] = render.lastStats().drawn;
    state.counters["ui_quads"] = render.lastStats().overlayQuads;
}
BENCHMARK(RenderScene)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace {

// Ends each frame when the software renderer has drawn it.
class FinishFrames : public bl::EngineSystem {
  public:
    void render() override { glFinish(); }
};

}  // namespace

void RenderLevelScene(benchmark::State& state) {
    bench::DrivingFrames::Figures figures;
    std::string error;
    for (auto _ : state) {
        bench::runLevel(bench::drivingScript(6.0), 0, [&](bl::Engine& engine) {
            auto gl = bl::GlRenderBackend::createOffscreen(1280, 720, error);
            if (!gl) return;
            auto* render = engine.system<bl::RenderSystem>();
            render->setBackend(std::move(gl));
            render->setScreenSize({1280, 720});
            render->setShadows(state.range(0) != 0);
            engine.addSystem(std::make_unique<FinishFrames>());
            engine.addSystem(std::make_unique<bench::DrivingFrames>(engine, figures));
        });
    }
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const double ms = figures.meanMicros() / 1000.0;
    state.counters["ms_per_frame"] = ms;
    state.counters["cpu_ms_per_frame"] = figures.meanCpuMicros() / 1000.0;
    state.counters["fps"] = ms > 0.0 ? 1000.0 / ms : 0.0;
    state.counters["frames"] = static_cast<double>(figures.frames);
}
BENCHMARK(RenderLevelScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
