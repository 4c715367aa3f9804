#include "scenes/GameScenes.h"

#include "platform/core/Engine.h"
#include "scenes/SandboxScene.h"

namespace bl {

void GameScenes::registerAll(Engine& engine) {
    engine.registerScene(kSandbox, "Sandbox", SandboxScene::build);
}

}  // namespace bl
