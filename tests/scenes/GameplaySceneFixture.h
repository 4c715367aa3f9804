/*
 * Gives gameplay tests an engine with input, rendering, UI and the test level files, and a way to
 * start the scene in a chosen state. The scene takes its mode, level and bus from the prefs, so
 * start writes them before it loads; other prefs a test needs must be set before start too.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UiSystem.h"
#include "scenes/GameplayScene.h"
#include "scenes/levels/LevelCatalog.h"
#include "shell/SaveKeys.h"
#include "tests/support/GameFixture.h"

namespace bl::test {

// The gameplay scene on the test levels, with input, a 1920x1080 screen (one pixel per canvas
// unit) and the UI; scene 1 is an empty stand-in for the menu.
class GameplaySceneFixture : public GameFixture {
  protected:
    void SetUp() override {
        engine->addSystem(std::make_unique<InputSystem>());
        auto render = std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>());
        render->setScreenSize({1920, 1080});
        engine->addSystem(std::move(render));
        engine->addSystem(std::make_unique<UiSystem>(*engine));
        LevelCatalog::install(*engine).setLevelsDir(std::string(BUSLINE_SOURCE_DIR) +
                                                    "/tests/fixtures/levels");
        engine->registerScene(1, "menu", [](Scene& s) { s.createRoot("menu"); });
    }
    void start(int mode, int level, int bus = 0) {
        prefs.setInt(SaveKeys::kMode, mode);
        // The level key exists per mode, so for a mode outside the range the level argument is
        // dropped while the mode itself is still saved.
        if (mode >= 0 && mode < SaveKeys::kModeCount)
            prefs.setInt(SaveKeys::selectedLevel(mode), level);
        prefs.setInt(SaveKeys::kCurrentBus, bus);
        loadScene(GameplayScene::build, 2);
        settle();
    }
    // Also finds objects that are switched off, and throws with the path when there is none, so
    // callers can use the reference unchecked.
    GameObject& object(const std::string& path) {
        GameObject* g = engine->findPath(path, true);
        if (!g) throw std::runtime_error("no object " + path);
        return *g;
    }
};

}  // namespace bl::test
