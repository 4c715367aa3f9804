#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPrefStore.h"

namespace bl::test {

// A headless engine with in-memory saves, stepped at 60 frames per second.
class EngineFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    EngineFixture();
    ~EngineFixture() override;
    // Unloads before the test's own members (which callbacks may touch) are gone.
    void TearDown() override;

    // Registers the builder under `buildIndex`, loads it and runs the frame that switches to it.
    Scene& loadScene(const Engine::SceneBuilder& builder, int buildIndex = 0);
    void step(int frames = 1);
    // Runs whole frames until at least `seconds` of unscaled time have passed.
    void runSeconds(double seconds);
    bool logged(const std::string& text) const { return engine->log().contains(text); }
    bool loggedError(const std::string& text) const { return engine->log().containsError(text); }

    MemoryPrefStore prefs;
    std::unique_ptr<Engine> engine;
};

}  // namespace bl::test
