/*
 * Registers build() as the maker of the object template "Cam". Each run of it hangs two children
 * under the root it is given: a particle system with the settings from sparks(), and a flat red
 * square that glows.
 */
#include "scenes/CollisionEffect.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace bl {

namespace {

ParticleSystem::Settings sparks() {
    ParticleSystem::Settings s;
    s.duration = 1.5f;
    s.burst = 40;
    s.ratePerSecond = 60.0f;
    s.lifetime = 0.6f;
    s.speed = 6.0f;
    s.spreadDegrees = 60.0f;
    s.gravity = {0.0f, -9.0f, 0.0f};
    s.size = 0.08f;
    s.stretch = 3.0f;
    s.colors = {{1, 0.85f, 0.3f, 1}, {1, 0.5f, 0.1f, 1}, {1, 1, 0.9f, 1}};
    return s;
}

void build(GameObject& root) {
    GameObject& burst = root.createChild("sparks");
    burst.transform().setLocalPosition({0.0f, 0.8f, 0.0f});
    burst.addComponent<ParticleSystem>(sparks());
    // At most four hits a course: made with each copy.
    const glm::vec4 red{0.95f, 0.15f, 0.1f, 1.0f};
    auto flash = std::make_shared<Material>("hitflash");
    flash->setColor(red);
    flash->enableKeyword("_EMISSION");
    flash->setColor("_EmissionColor", red);
    GameObject& ground = root.createChild("flash");
    // Lifted 0.06 above the root, because a plane at exactly the height of the ground would
    // flicker against it; the sparks start higher, at 0.8.
    ground.transform().setLocalPosition({0.0f, 0.06f, 0.0f});
    ground.addComponent<MeshRenderer>(MeshBuilder::makePlane({3.0f, 3.0f}), flash);
}

}  // namespace

void CollisionEffect::install(Engine& engine) {
    engine.registerPrefab("Cam", build);
}

}  // namespace bl
