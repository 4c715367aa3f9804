#include "monetization/racingads.h"

#include "monetization/AdsManager.h"

namespace bl {

void racingads::onActivate() {
    interstial->setActive(true);
    AdsManager::instance->showAdMobBannerTopLeft();
    AdsManager::instance->showAdMobRectangleBannerBottomLeft();
}

void racingads::onDeactivate() {
    // The ad manager is gone when the app quits with the panel up.
    if (!AdsManager::instance) return;
    AdsManager::instance->hideAdmobTopLeftBanner();
    AdsManager::instance->hideAdmobBottomLeftBanner();
}

}  // namespace bl
