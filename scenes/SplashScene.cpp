#include "scenes/SplashScene.h"

#include "monetization/AdsManager.h"
#include "monetization/MessagingSetup.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/SoundManagerContent.h"
#include "scenes/StartupEvent.h"
#include "scenes/UiKit.h"
#include "shell/slidervi.h"
#include "shell/splashscript.h"

namespace bl {

namespace {

void buildManagers(Scene& scene) {
    SoundManagerContent::build(scene.createRoot("SoundManager"));
    GameObject& ads = scene.createRoot("AdsManager");
    // Kept for the life of the app unless the scene already has one of the same name.
    GameObject& keep = scene.createRoot("AdsPersistent");
    keep.setActive(false);
    AdsManager& manager = ads.addComponent<AdsManager>();
    manager.persistentObject = &keep;
    manager.showAppOpenAd = true;
    manager.ShowTestAds = true;  // the local network serves test ads only
    // On the manager's object so that the subscription lives as long as the app.
    ads.addComponent<MessagingSetup>();
}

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
    buildManagers(scene);
    GameObject& root = scene.createRoot("splash");
    splashscript& splash = root.addComponent<splashscript>();
    slidervi& slow = root.addComponent<slidervi>();
    buildScreen(scene, splash, slow);
    GameObject& startup = scene.createRoot("StartupEvent");
    Ref<splashscript> target(splash);
    startup.addComponent<StartupEvent>().onStartup = [target] { target->setQuality(); };
}

}  // namespace bl
