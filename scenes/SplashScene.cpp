/*
 * Assembles the splash scene: the manager objects, a root carrying the two scripts, then a camera
 * and canvas whose widgets are handed to those scripts. The scripts must exist before buildScreen
 * runs, because it stores slider and label pointers in them. A separate start-up object calls
 * setQuality on the splash script when the scene loads.
 */
#include "scenes/SplashScene.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/ManagerObjects.h"
#include "scenes/StartupEvent.h"
#include "scenes/UiKit.h"
#include "shell/slidervi.h"
#include "shell/splashscript.h"

namespace bl {

namespace {

void buildScreen(Scene& scene, splashscript& splash, slidervi& slow) {
    GameObject& camera = scene.createRoot("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<Camera>().setBackgroundColor({0.06f, 0.08f, 0.12f, 1.0f});
    UiKit kit;
    GameObject& canvas = kit.canvas(scene, "Canvas");
    GameObject& page = kit.page(canvas, "LoadingPanel");
    kit.label(page, "title", "BUSLINE", {0.5f, 0.5f}, {0, -180}, {1200, 200}, 150.0f, true)
        .setColor(kit.palette().accent);
    kit.label(page, "subtitle", "Route - Parking - School - Race", {0.5f, 0.5f}, {0, -40},
              {1200, 60}, 40.0f)
        .setColor(kit.palette().muted);
    // Both sliders only display progress, so input and handle are switched off; this one runs from
    // 0 to 100, the thinner one below from 0 to 3.
    Slider& bar =
        kit.slider(page, "slider", {0.5f, 0.5f}, {0, 160}, {1100, 44}, 0.0f, 100.0f, 0.0f);
    bar.setInteractable(false);
    bar.setShowHandle(false);
    Text& percent =
        kit.label(page, "percentage_txt", "0%", {0.5f, 0.5f}, {0, 240}, {400, 70}, 48.0f, true);
    Slider& tips = kit.slider(page, "tipsbar", {0.5f, 0.5f}, {0, 330}, {500, 14}, 0.0f, 3.0f, 0.0f);
    tips.setInteractable(false);
    tips.setShowHandle(false);
    splash.slider = &bar;
    splash.percentage_txt = &percent;
    slow.slider = &tips;
}

}  // namespace

void SplashScene::build(Scene& scene) {
    ManagerObjects::build(scene);
    GameObject& root = scene.createRoot("splash");
    splashscript& splash = root.addComponent<splashscript>();
    slidervi& slow = root.addComponent<slidervi>();
    buildScreen(scene, splash, slow);
    GameObject& startup = scene.createRoot("StartupEvent");
    Ref<splashscript> target(splash);
    // Captured by value because the callback is kept in the component and outlives this function's
    // locals.
    startup.addComponent<StartupEvent>().onStartup = [target] { target->setQuality(); };
}

}  // namespace bl
