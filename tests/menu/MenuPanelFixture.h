#pragma once

#include <memory>
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "scenes/MainMenuScene.h"
#include "tests/support/GameFixture.h"

namespace bl::test {

// The real menu scene with input, renderer and UI, for the panels a player opens from it.
class MenuPanelFixture : public GameFixture {
  protected:
    void SetUp() override {
        engine->addSystem(std::make_unique<InputSystem>());
        engine->addSystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>()));
        engine->addSystem(std::make_unique<UiSystem>(*engine));
    }
    void loadMenu() {
        loadScene(MainMenuScene::build, 1);
        settle();
    }
    // Clicks the one clickable button bound to `op` with `arg`; false when there is none.
    bool press(const std::string& op, const std::string& arg = "") {
        for (Button* b : engine->findObjectsOfType<Button>())
            if (b->operation() == op && b->argument() == arg && b->clickable()) {
                b->click();
                step();
                return true;
            }
        return false;
    }
    std::string text(const std::string& path) {
        GameObject* o = engine->findPath(path, true);
        const Text* t = o ? o->getComponent<Text>() : nullptr;
        if (!t) ADD_FAILURE() << "no text at " << path;
        return t ? t->text() : "";
    }
};

}  // namespace bl::test
