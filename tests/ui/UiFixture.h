#pragma once

#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {

// Records the operations its buttons reach.
class OperationLog : public Behaviour {
  public:
    std::vector<std::string> calls;
};

// Headless input, render and UI systems at 1280x720, a canvas, and helpers to click and type.
class UiFixture : public EngineFixture {
  protected:
    UiFixture() {
        input = &engine->addSystem(std::make_unique<InputSystem>());
        render = &engine->addSystem(std::make_unique<RenderSystem>());
        ui = &engine->addSystem(std::make_unique<UiSystem>(*engine));
        loadScene([this](Scene& s) {
            canvas = &s.createRoot("Canvas");
            canvas->addComponent<Canvas>();
            ops = &s.createRoot("Ops").addComponent<OperationLog>();
        });
    }

    // A button in canvas units (1920x1080 reference), centred at `at`.
    Button& addButton(const std::string& name, glm::vec2 at, const std::string& op,
                      const std::string& arg = "", GameObject* parent = nullptr,
                      glm::vec2 size = {200, 100}) {
        GameObject& g = (parent ? *parent : *canvas).createChild(name);
        g.addComponent<RectTransform>().place({0, 0}, at, size);
        g.addComponent<Image>(glm::vec4(0.2f, 0.5f, 0.9f, 1.0f));
        Button& b = g.addComponent<Button>();
        b.bind<OperationLog>(*ops, op, arg, [op](OperationLog& l, const std::string& a) {
            l.calls.push_back(a.empty() ? op : op + " " + a);
        });
        return b;
    }

    // A full-canvas page marked as a focus panel, as the menu's pages are: the arrows and Space
    // work its controls (without an open panel they are the game's).
    GameObject& addPage(const std::string& name, Button* back = nullptr) {
        GameObject& g = canvas->createChild(name);
        g.addComponent<RectTransform>().stretch();
        g.addComponent<FocusPanel>(back);
        return g;
    }

    // Window pixels of a canvas point at 1280x720 (scale 2/3).
    static glm::vec2 px(glm::vec2 canvasPoint) { return canvasPoint * (2.0f / 3.0f); }

    void click(glm::vec2 canvasPoint) {
        input->inject(InputEvent::pointerDown(px(canvasPoint)));
        input->inject(InputEvent::pointerUp(px(canvasPoint)));
        step();
    }
    void key(Key k) {
        input->inject(InputEvent::keyDown(k));
        input->inject(InputEvent::keyUp(k));
        step();
    }

    InputSystem* input = nullptr;
    RenderSystem* render = nullptr;
    UiSystem* ui = nullptr;
    GameObject* canvas = nullptr;
    OperationLog* ops = nullptr;
};

}  // namespace bl::test
