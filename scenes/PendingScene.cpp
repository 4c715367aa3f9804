/*
 * Fills a scene with a camera, a title, a short note and one button that loads the main menu, so
 * that a player who lands here can leave again.
 */
#include "scenes/PendingScene.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"
#include "shell/SceneTable.h"

namespace bl {

void PendingScene::build(Scene& scene, const std::string& title) {
    GameObject& camera = scene.createRoot("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<Camera>().setBackgroundColor({0.06f, 0.08f, 0.12f, 1.0f});
    UiKit kit;
    GameObject& canvas = kit.canvas(scene, "Canvas");
    GameObject& page = kit.page(canvas, "PendingPanel");
    kit.label(page, "title", title, {0.5f, 0.5f}, {0, -80}, {1400, 120}, 80.0f, true);
    kit.label(page, "note", "This part of the game is still being built.", {0.5f, 0.5f}, {0, 30},
              {1400, 60}, 40.0f)
        .setColor(kit.palette().muted);
    // The click comes long after build has returned, so the handler keeps a copy of this pointer
    // and no reference to a local.
    Engine* engine = &scene.engine();
    kit.button(page, "home", "Main menu", {0.5f, 0.5f}, {0, 180})
        .bind("OnHome", "",
              [engine](const std::string&) { engine->loadSceneAsync(SceneTable::kMainMenu); });
}

}  // namespace bl
