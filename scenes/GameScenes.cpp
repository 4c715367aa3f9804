/*
 * Hands the engine a builder function for each scene together with its build index and name; no
 * scene is built here. A new index has to be checked against SceneTable, `kSandbox` and the
 * constants held by the scenes themselves.
 */
#include "scenes/GameScenes.h"

#include "platform/core/Engine.h"
#include "scenes/GameplayScene.h"
#include "scenes/LevelPreviewScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/ProvingGround.h"
#include "scenes/ProvingGroundRoad.h"
#include "scenes/ProvingGroundView.h"
#include "scenes/RaceScene.h"
#include "scenes/SandboxScene.h"
#include "scenes/SplashScene.h"
#include "shell/SceneTable.h"

namespace bl {

void GameScenes::registerAll(Engine& engine) {
    engine.registerScene(SceneTable::kSplash, "Splash", SplashScene::build);
    engine.registerScene(SceneTable::kMainMenu, "MainMenu", MainMenuScene::build);
    engine.registerScene(SceneTable::kGameplay, "Gameplay", GameplayScene::build);
    engine.registerScene(SceneTable::kRace, "GearShiftRace", RaceScene::build);
    engine.registerScene(kSandbox, "Sandbox", SandboxScene::build);
    engine.registerScene(LevelPreviewScene::kBuildIndex, "LevelPreview", LevelPreviewScene::build);
    // One index takes one builder, so the lambda chains three: the road and the view are added to
    // a scene the base has already filled.
    engine.registerScene(ProvingGround::kBuildIndex, "ProvingGround", [](Scene& s) {
        ProvingGround::build(s);
        ProvingGroundRoad::add(s);
        ProvingGroundView::add(s);
    });
}

}  // namespace bl
