#include "scenes/ManagerObjects.h"

#include "monetization/AdsManager.h"
#include "monetization/MessagingSetup.h"
#include "platform/core/Engine.h"
#include "scenes/SoundManagerContent.h"

namespace bl {

void ManagerObjects::build(Scene& scene) {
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

}  // namespace bl
