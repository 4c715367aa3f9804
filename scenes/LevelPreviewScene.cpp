#include "scenes/LevelPreviewScene.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "scenes/AmbientActors.h"
#include "scenes/levels/LevelBuilder.h"
#include "scenes/levels/LevelCatalog.h"
#include "scenes/levels/LevelLayout.h"
#include "scenes/levels/ZoneBehaviours.h"
#include "scenes/levels/ZoneKinds.h"

namespace bl {

namespace {

// Eye height of a bus driver above the road, and how far behind the spawn point the seat is.
constexpr float kEyeHeight = 2.6f;

void camera(Scene& scene, const EnvironmentData* env, const LevelLayout* level, int view) {
    GameObject& cam = scene.createRoot("PreviewCamera");
    cam.setTag("MainCamera");
    Camera& c = cam.addComponent<Camera>();
    c.setClipPlanes(0.3f, 1500.0f);
    if (env) c.setBackgroundColor(glm::vec4(env->lighting.sky, 1.0f));
    if (view == 1 && env) {
        const float across = std::max(env->ground.size.x, env->ground.size.y);
        cam.transform().setPosition({env->ground.center.x, across * 0.95f, env->ground.center.y});
        cam.transform().setEulerAngles({90.0f, 0.0f, 0.0f});
        // From this high the fog would hide the ground; this scene is only ever looked at.
        if (RenderSystem* render = scene.engine().system<RenderSystem>())
            render->settings().fog = false;
        return;
    }
    if (level && level->spawnPoint) {
        const Transform& spawn = level->spawnPoint->transform();
        cam.transform().setPosition(spawn.position() + glm::vec3(0.0f, kEyeHeight, 0.0f));
        cam.transform().setEulerAngles({6.0f, spawn.eulerAngles().y, 0.0f});
    } else if (env && !env->roads.empty()) {
        // No level: stand at the start of the environment's first road, looking along it.
        const auto& points = env->roads.front().points;
        const glm::vec3 along = points[1].position - points[0].position;
        cam.transform().setPosition(points[0].position + glm::vec3(0.0f, kEyeHeight, 0.0f));
        cam.transform().setEulerAngles({6.0f, glm::degrees(std::atan2(along.x, along.z)), 0.0f});
    }
}

}  // namespace

void LevelPreviewScene::build(Scene& scene) {
    Engine& engine = scene.engine();
    PhysicsWorld::install(engine);
    const LevelCatalog& catalog = LevelCatalog::install(engine);
    // The preview shows where zones are; the game's scripts on them do not run here.
    ZoneBehaviours& behaviours = ZoneBehaviours::install(engine);
    for (const auto& kind : ZoneKinds::behaviours())
        if (!behaviours.find(kind.name))
            behaviours.add(std::string(kind.name),
                           [](GameObject&, const nlohmann::json&, LevelBuildContext&) {});
    // Traffic and people are part of the place being previewed.
    AmbientActors::install(engine);
    const int mode = engine.prefs().getInt("levelpreview_mode", 0);
    const int number = engine.prefs().getInt("levelpreview_level", 0);
    const int view = engine.prefs().getInt("levelpreview_view", 0);
    const int envIndex = std::max(LevelCatalog::environmentOf(mode, number), 0);
    const auto env = catalog.loadEnvironment(envIndex, engine.log());
    if (env) LevelBuilder::buildEnvironment(*env, scene.createRoot("enviromet"), engine);
    // A level without a file is an error line; its environment is still shown.
    const auto level = catalog.loadLevel(mode, number, engine.log());
    const LevelLayout* layout =
        level ? &LevelBuilder::build(*level, scene.createRoot("level"), engine) : nullptr;
    camera(scene, env ? &*env : nullptr, layout, view);
}

}  // namespace bl
