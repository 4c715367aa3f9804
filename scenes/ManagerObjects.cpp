#include "scenes/ManagerObjects.h"

#include "monetization/AdsManager.h"
#include "monetization/MessagingSetup.h"
#include "platform/core/Engine.h"
#include "scenes/SoundManagerContent.h"
#include "shell/SoundManager.h"

namespace bl {

void ManagerObjects::build(Scene& scene) {
    // A copy would only find the live manager on load and destroy itself: none is made.
    if (!SoundManager::_SoundManager) SoundManagerContent::build(scene.createRoot("SoundManager"));
    if (!AdsManager::instance) buildAdsManager(scene);
}

void ManagerObjects::buildAdsManager(Scene& scene) {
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

}  // namespace bl
