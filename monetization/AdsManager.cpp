#include "monetization/AdsManager.h"

#include "platform/core/Engine.h"
#include "platform/os/DeviceInfo.h"

namespace bl {

namespace {

std::string errorText(const std::optional<AdError>& error) {
    return error ? error->toString() : "";
}

std::string paidLine(const std::string& name, const AdValue& v) {
    return name + " paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + ".";
}

const char* boolText(bool b) {
    return b ? "True" : "False";
}

}  // namespace

AdNetwork& AdsManager::network() const {
    return engine().service<AdNetwork>();
}

template <class... Args>
std::function<void(Args...)> AdsManager::onMain(
    std::type_identity_t<std::function<void(AdsManager&, Args...)>> work) {
    MainThreadQueue* queue = &engine().mainThread();
    Ref<AdsManager> self(this);
    return [queue, self, work](Args... args) {
        queue->post([self, work, args...] {
            if (AdsManager* m = self.get()) work(*m, args...);
        });
    };
}

// ---- start-up ---------------------------------------------------------------------------

void AdsManager::onLoad() {
    if (instance) {
        engine().destroy(gameObject());
        return;
    }
    instance = this;
    engine().dontDestroyOnLoad(gameObject());
    checkForAdIds();
    network().initialize(onMain<>([](AdsManager& m) { m.onInitializationComp(); }));
}

void AdsManager::onFirstFrame() {
    GameObject* same = engine().find(persistentObject->name());
    if (same) {
        engine().destroy(*persistentObject);
    } else {
        engine().dontDestroyOnLoad(*persistentObject);
    }
}

void AdsManager::checkForAdIds() {
    if (admobInterstitialIds.empty()) admobInterstitialIds.push_back("");
    for (auto& id : admobInterstitialIds)
        if (id.empty()) id = kTestInterstitialId;
    if (admobRewardedInterstitialID.empty())
        admobRewardedInterstitialID = kTestRewardedInterstitialId;
    if (admobRewardedVideoID.empty()) admobRewardedVideoID = kTestRewardedId;
    if (appOpenAdID.empty()) appOpenAdID = kTestAppOpenId;
}

void AdsManager::onInitializationComp() {
    loadAdMobInterstital0();
    loadAdmobRewardedInterstitial();
    LoadVideoAD();
    LoadAppOpenAd();
    if (showAppOpenAd && !appStateSubscribed_) {
        appStateSubscribed_ = true;
        network().onAppStateChanged().add(
            onMain<AppState>([](AdsManager& m, AppState s) { m.OnAppStateChanged(s); }));
    }
}

// ---- interstitial -----------------------------------------------------------------------

void AdsManager::loadAdMobInterstital0() {
    drop(interstitialAd0);
    engine().log().info("Loading the interstitial ad.");
    AdRequest request;
    request.addKeyword(kInterstitialKeyword);
    std::string id = kTestInterstitialId;
    if (!ShowTestAds) {
        id = admobInterstitialIds.at(static_cast<std::size_t>(currentIndex));
        currentIndex = (currentIndex + 1) % static_cast<int>(admobInterstitialIds.size());
    }
    network().loadInterstitial(id, request,
                               keepLoaded(&AdsManager::interstitialAd0,
                                          "interstitial ad failed to load an ad with error : ",
                                          "Interstitial ad loaded with response : "));
}

template <class Ad>
void AdsManager::drop(std::shared_ptr<Ad>& ad) {
    if (!ad) return;
    ad->destroy();
    ad.reset();
}

template <class Ad>
AdNetwork::LoadCallback<Ad> AdsManager::keepLoaded(std::shared_ptr<Ad> AdsManager::*slot,
                                                   std::string failed, std::string loaded) {
    return onMain<std::shared_ptr<Ad>, std::optional<AdError>>(
        [slot, failed, loaded](AdsManager& m, std::shared_ptr<Ad> ad,
                               std::optional<AdError> error) {
            if (!ad || error) {
                m.engine().log().error(failed + errorText(error));
                return;
            }
            m.engine().log().info(loaded + ad->responseInfo().toString());
            m.*slot = ad;
        });
}

void AdsManager::showAdmobInterstitial() {
    if (interstitialAd0 && interstitialAd0->canShowAd()) {
        engine().log().info("Showing interstitial ad.");
        interstitialAd0->show();
        RegisterEventHandlers(interstitialAd0);
    } else {
        engine().log().error("Interstitial ad is not ready yet.");
        loadAdMobInterstital0();
    }
}

template <class Ad>
void AdsManager::logEvents(const std::shared_ptr<Ad>& ad, const std::string& name) {
    ad->onPaid().add(onMain<AdValue>(
        [name](AdsManager& m, AdValue v) { m.engine().log().info(paidLine(name, v)); }));
    ad->onImpression().add(onMain<>(
        [name](AdsManager& m) { m.engine().log().info(name + " recorded an impression."); }));
    ad->onClicked().add(
        onMain<>([name](AdsManager& m) { m.engine().log().info(name + " was clicked."); }));
    ad->onOpened().add(onMain<>(
        [name](AdsManager& m) { m.engine().log().info(name + " full screen content opened."); }));
    ad->onClosed().add(onMain<>(
        [name](AdsManager& m) { m.engine().log().info(name + " full screen content closed."); }));
    ad->onFailedToOpen().add(onMain<AdError>([name](AdsManager& m, AdError e) {
        m.engine().log().error(name +
                               " failed to open full screen content with error : " + e.toString());
    }));
}

void AdsManager::RegisterEventHandlers(const std::shared_ptr<InterstitialAd>& ad) {
    logEvents(ad, "Interstitial ad");
    ad->onClosed().add(onMain<>([](AdsManager& m) { m.loadAdMobInterstital0(); }));
    ad->onFailedToOpen().add(
        onMain<AdError>([](AdsManager& m, AdError) { m.loadAdMobInterstital0(); }));
}

// ---- rewarded kinds ---------------------------------------------------------------------

void AdsManager::loadAdmobRewardedInterstitial() {
    drop(rewardedInterstitialAD);
    engine().log().info("Loading the rewarded interstitial ad.");
    network().loadRewardedInterstitial(
        ShowTestAds ? kTestRewardedInterstitialId : admobRewardedInterstitialID, AdRequest(),
        keepLoaded(&AdsManager::rewardedInterstitialAD,
                   "rewarded interstitial ad failed to load an ad with error : ",
                   "Rewarded interstitial ad loaded with response : "));
}

void AdsManager::ShowAdmobRewardedInterstitial() {
    if (!rewardedInterstitialAD || !rewardedInterstitialAD->canShowAd()) return;
    rewardedInterstitialAD->show(onMain<Reward>([](AdsManager& m, Reward r) {
        m.engine().log().info("Rewarded interstitial ad rewarded the user. Type: " + r.type +
                              ", amount: " + std::to_string(r.amount) + ".");
    }));
    RegisterEventHandlers(rewardedInterstitialAD);
}

void AdsManager::RegisterEventHandlers(const std::shared_ptr<RewardedInterstitialAd>& ad) {
    logEvents(ad, "Rewarded interstitial ad");
}

void AdsManager::LoadVideoAD() {
    drop(videoAD);
    engine().log().info("Loading the rewarded ad.");
    network().loadRewarded(
        ShowTestAds ? kTestRewardedId : admobRewardedVideoID, AdRequest(),
        keepLoaded(&AdsManager::videoAD, "Rewarded ad failed to load an ad with error : ",
                   "Rewarded ad loaded with response : "));
}

void AdsManager::ShowAdmobRewardedVideoAd() {
    if (videoAD && videoAD->canShowAd()) {
        videoAD->show(onMain<Reward>([](AdsManager& m, Reward r) {
            m.engine().log().info("Rewarded ad rewarded the user. Type: " + r.type +
                                  ", amount: " + std::to_string(r.amount) + ".");
        }));
    }
    if (videoAD) RegisterEventHandlers(videoAD);
}

void AdsManager::RegisterEventHandlers(const std::shared_ptr<RewardedAd>& ad) {
    logEvents(ad, "Rewarded ad");
}

void AdsManager::rewardshow() {
    // Both thresholds are 2 megabytes.
    const DeviceInfo* device = engine().system<DeviceInfo>();
    const int graphics = device ? device->graphicsMemoryMB() : 0;
    const int system = device ? device->systemMemoryMB() : 0;
    if (graphics > 2 && system > 2) {
        ShowAdmobRewardedInterstitial();
    } else {
        ShowAdmobRewardedVideoAd();
    }
}

// ---- app-open ---------------------------------------------------------------------------

bool AdsManager::IsAdAvailable() const {
    return thisAppOpenAd != nullptr;
}

void AdsManager::LoadAppOpenAd() {
    network().loadAppOpen(
        ShowTestAds ? kTestAppOpenId : appOpenAdID, screenOrientationForAppOpenAd, AdRequest(),
        onMain<std::shared_ptr<AppOpenAd>, std::optional<AdError>>(
            [](AdsManager& m, std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
                if (error || !ad) {
                    m.engine().log().info("Failed to load the ad. (reason: " +
                                          (error ? error->message : std::string()) + ")");
                    return;
                }
                m.thisAppOpenAd = ad;
            }));
}

void AdsManager::ShowAdmobAppOpenAd() {
    if (!IsAdAvailable()) {
        LoadAppOpenAd();
        if (!IsAdAvailable()) return;
    }
    if (isShowingAppOpenAd) return;
    RegisterEventHandlers(thisAppOpenAd);
    thisAppOpenAd->show();
    HideBannersForAppOpenAd();
}

void AdsManager::RegisterEventHandlers(const std::shared_ptr<AppOpenAd>& ad) {
    // After the log lines, in the order the network reports the events.
    logEvents(ad, "App open ad");
    ad->onOpened().add(onMain<>([](AdsManager& m) { m.isShowingAppOpenAd = true; }));
    ad->onClosed().add(onMain<>([](AdsManager& m) {
        m.thisAppOpenAd.reset();
        m.isShowingAppOpenAd = false;
        m.LoadAppOpenAd();
        m.ShowBannersForAppOpenAd();
    }));
    ad->onFailedToOpen().add(onMain<AdError>([](AdsManager& m, AdError) {
        m.thisAppOpenAd.reset();
        m.LoadAppOpenAd();
        m.ShowBannersForAppOpenAd();
    }));
}

void AdsManager::OnAppStateChanged(AppState state) {
    const bool show = state == AppState::Foreground && showAppOpenAd && !isAdAlreadyShowing;
    if (show) ShowAdmobAppOpenAd();
    engine().log().info(std::string(show ? "aaappopenad" : "sorry not available") + "Foreground" +
                        boolText(showAppOpenAd) + boolText(!isAdAlreadyShowing));
}

void AdsManager::forEachSlot(const std::function<void(std::shared_ptr<BannerView>&)>& fn) {
    for (auto* slot : {&bannerViewTop, &bannerViewTopLeft, &bannerViewTopRight, &bannerViewBottom,
                       &bannerViewBottomLeft, &bannerViewBottomRight})
        if (*slot) fn(*slot);
}

void AdsManager::HideBannersForAppOpenAd() {
    forEachSlot([](std::shared_ptr<BannerView>& b) { b->hide(); });
}

void AdsManager::ShowBannersForAppOpenAd() {
    forEachSlot([](std::shared_ptr<BannerView>& b) { b->show(); });
}

// ---- banners ----------------------------------------------------------------------------

void AdsManager::placeBanner(std::shared_ptr<BannerView>& slot, const std::string& id, AdSize size,
                             AdPosition position) {
    if (slot) slot->destroy();
    AdRequest request;
    const std::string unit = ShowTestAds || id.empty() ? kTestBannerId : id;
    slot = network().createBanner(unit, size, position);
    slot->loadAd(request);
}

void AdsManager::showAdmobBanner(std::shared_ptr<BannerView>& slot, AdSize size,
                                 AdPosition position) {
    placeBanner(slot, admobBannerIds, size, position);
}

void AdsManager::showAdmobBannerRectangle(std::shared_ptr<BannerView>& slot, AdSize size,
                                          AdPosition position) {
    placeBanner(slot, admobBannerLargeId, size, position);
}

void AdsManager::showAdmobBannerAdaptive(std::shared_ptr<BannerView>& slot, AdSize size,
                                         AdPosition position) {
    placeBanner(slot, admobAdaptiveBannerIds, size, position);
}

#define BL_BANNER_OPS(Pos)                                                                      \
    void AdsManager::showAdMobBanner##Pos() {                                                   \
        showAdmobBanner(bannerView##Pos, AdSize::banner(), AdPosition::Pos);                    \
    }                                                                                           \
    void AdsManager::showAdMobRectangleBanner##Pos() {                                          \
        showAdmobBannerRectangle(bannerView##Pos, AdSize::mediumRectangle(), AdPosition::Pos);  \
    }                                                                                           \
    void AdsManager::showAdMobSmartBanner##Pos() {                                              \
        showAdmobBanner(bannerView##Pos, AdSize::smartBanner(), AdPosition::Pos);               \
    }                                                                                           \
    void AdsManager::showAdmobAdpativeBanner##Pos() {                                           \
        showAdmobBannerAdaptive(bannerView##Pos, AdSize::adaptiveFullWidth(), AdPosition::Pos); \
    }                                                                                           \
    void AdsManager::hideAdmob##Pos##Banner() {                                                 \
        hideAdMobBanner(bannerView##Pos);                                                       \
    }

BL_BANNER_OPS(Top)
BL_BANNER_OPS(Bottom)
BL_BANNER_OPS(TopLeft)
BL_BANNER_OPS(TopRight)
BL_BANNER_OPS(BottomLeft)
BL_BANNER_OPS(BottomRight)
#undef BL_BANNER_OPS

void AdsManager::hideAdMobBanner(std::shared_ptr<BannerView>& banner) {
    // The slot keeps the destroyed banner until the next show there replaces it.
    if (!banner) return;
    banner->hide();
    banner->destroy();
}

void AdsManager::hideAllAdmobBanners() {
    hideAdmobTopBanner();
    hideAdmobBottomBanner();
    hideAdmobBottomLeftBanner();
    hideAdmobBottomRightBanner();
    hideAdmobTopLeftBanner();
    hideAdmobTopRightBanner();
}

}  // namespace bl
