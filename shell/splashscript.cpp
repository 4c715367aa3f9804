/*
 * Runs the splash as a chain of routines: startup() waits, shows the ad and steps the bar, and the
 * step at 100 starts loadscene(). The static SoundManager and AdsManager references must be set
 * before startup() uses them. setQuality() stands apart from that chain.
 */
#include "shell/splashscript.h"

#include "monetization/AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/os/DeviceInfo.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/LoadingBar.h"
#include "shell/SceneTable.h"
#include "shell/SoundManager.h"

namespace bl {

void splashscript::onFirstFrame() {
    startRoutine(startup());
}

Routine splashscript::startup() {
    slider->setValue(0.0f);
    float v = 0.0f;
    SoundManager::_SoundManager->playLoadingSounds();
    co_await WaitSeconds{7.0};
    AdsManager::instance->ShowAdmobAppOpenAd();
    // Takes 101 steps, 0 to 100. Whole floats this small are exact, so the test for 100 in
    // LoadingBar::step succeeds once and one load starts.
    while (v <= 100.0f) {
        co_await WaitSeconds{LoadingBar::kStepWait};
        UpdateSlider(v);
        v += 1.0f;
    }
}

void splashscript::UpdateSlider(float value) {
    if (LoadingBar::step(*slider, *percentage_txt, value)) startRoutine(loadscene());
}

Routine splashscript::loadscene() {
    auto op = engine().loadSceneAsync(SceneTable::kMainMenu);
    while (!op->isDone()) co_await NextFrame{};
}

int splashscript::qualityForMemory(int m) {
    // Limits are exclusive: 2048 MB gives level 2, and 6144 MB gives 5.
    if (m < 2048) return 1;
    if (m < 4096) return 2;
    if (m < 6144) return 3;
    return 5;  // level 4 is never chosen
}

void splashscript::setQuality() {
    const int level = qualityForMemory(engine().requireSystem<DeviceInfo>().systemMemoryMB());
    engine().requireSystem<RenderSystem>().setQualityLevel(level, true);
}

}  // namespace bl
