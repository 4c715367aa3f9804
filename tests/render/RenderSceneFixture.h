/*
 * Gives rendering tests a RenderSystem and a small scene to fill. The constructor only adds the
 * system; a derived SetUp calls buildCameraScene to load the camera and the sun, and tests then
 * place boxes in that scene.
 */
#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {

// A headless engine with a render system, a camera at the origin looking along +Z and helpers
// to place boxes.
class RenderSceneFixture : public EngineFixture {
  protected:
    // The engine takes ownership of the system; render is a plain pointer into it.
    RenderSceneFixture() { render = &engine->addSystem(std::make_unique<RenderSystem>()); }

    void buildCameraScene() {
        loadScene([this](Scene& s) {
            GameObject& cam = s.createRoot("Main Camera");
            camera = &cam.addComponent<Camera>();
            GameObject& sun = s.createRoot("Sun");
            sun.transform().setLocalEulerAngles({50, 30, 0});
            sun.addComponent<Light>();
        });
    }

    // Returns the renderer, whose gameObject() leads back to the object for hiding or destroying
    // it.
    MeshRenderer& addBox(const std::string& name, const glm::vec3& at,
                         std::shared_ptr<Material> material, int layer = 0) {
        GameObject& g = engine->createObject(name);
        g.setLayer(layer);
        g.transform().setPosition(at);
        return g.addComponent<MeshRenderer>(MeshBuilder::makeBox(), std::move(material));
    }

    RenderSystem* render = nullptr;
    // Null until buildCameraScene has run.
    Camera* camera = nullptr;
};

}  // namespace bl::test
