/*
 * Owns the engine's life in a test: connects it to the in-memory saves, loads scenes, steps whole
 * frames and shuts it down.
 */
#include "tests/support/EngineFixture.h"

#include <cmath>

namespace bl::test {

EngineFixture::EngineFixture() : engine(std::make_unique<Engine>(1)) {
    engine->setPrefs(&prefs);
}

EngineFixture::~EngineFixture() {
    // Runs again after TearDown, so shutdown has to accept repeated calls.
    engine->shutdown();
}

void EngineFixture::TearDown() {
    engine->shutdown();
}

Scene& EngineFixture::loadScene(const Engine::SceneBuilder& builder, int buildIndex) {
    engine->registerScene(buildIndex, "test" + std::to_string(buildIndex), builder);
    engine->loadSceneAsync(buildIndex);
    step();
    return *engine->activeScene();
}

void EngineFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) engine->frame(kFrame);
}

void EngineFixture::runSeconds(double seconds) {
    // 0.5 s is 30 frames, but the division may land a hair above 30 and round up to 31; taking off
    // 1e-6 first prevents that.
    step(static_cast<int>(std::ceil(seconds / kFrame - 1e-6)));
}

}  // namespace bl::test
