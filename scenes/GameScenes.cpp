#include "scenes/GameScenes.h"

#include "platform/core/Engine.h"
#include "scenes/ProvingGround.h"
#include "scenes/SandboxScene.h"

namespace bl {

void GameScenes::registerAll(Engine& engine) {
    engine.registerScene(kSandbox, "Sandbox", SandboxScene::build);
    engine.registerScene(ProvingGround::kBuildIndex, "ProvingGround", ProvingGround::build);
}

}  // namespace bl
