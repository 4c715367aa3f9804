/*
 * Loads, shows and replaces the game's ads through the AdNetwork service. Start-up fills in absent
 * unit ids and initializes the network, whose callback then requests the first ad of each
 * full-screen kind. Full-screen ads are held in one slot per kind: a load callback fills the slot,
 * a show method uses it, and for interstitial and app-open ads the closing or failure event
 * requests the next one. Banners are held in six slots, one per screen position, and every size
 * shown at a position shares its slot. App-open ads hide the banners while they are up.
 */
#include "monetization/AdsManager.h"

#include "platform/core/Engine.h"
#include "platform/os/DeviceInfo.h"

namespace bl {

namespace {

// An absent error becomes empty text, so a load that ends with neither ad nor error can still be
// logged.
std::string errorText(const std::optional<AdError>& error) {
    return error ? error->toString() : "";
}

// The value stays in micros, millionths of the currency unit: 2500 with USD is logged as "paid
// 2500 USD." and means 0.0025 dollars.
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

// ---- start-up ---------------------------------------------------------------------------

void AdsManager::onLoad() {
    // A later manager removes its own object and returns before it touches the ids or the network,
    // so the first one stays in charge.
    if (instance) {
        engine().destroy(gameObject());
        return;
    }
    instance = this;
    engine().dontDestroyOnLoad(gameObject());
    // The ids must be complete before initialize, because its callback starts loads that read
    // them.
    checkForAdIds();
    network().initialize(*this, [this] { onInitializationComp(); });
}

void AdsManager::onFirstFrame() {
    GameObject* same = engine().find(persistentObject->name());
    if (same) {
        engine().destroy(*persistentObject);
    } else {
        engine().dontDestroyOnLoad(*persistentObject);
    }
}

// Replaces empty unit ids with the test ids. An empty interstitial list gets one entry, since
// loadAdMobInterstital0 indexes the list and takes a remainder by its size. Banner ids are not
// handled here; placeBanner makes that choice at each request.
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
    // The flag keeps a repeated initialization callback from subscribing twice, which would handle
    // each app state change twice. showAppOpenAd is read at this moment, so switching it on later
    // does not subscribe by itself.
    if (showAppOpenAd && !appStateSubscribed_) {
        appStateSubscribed_ = true;
        network().onAppStateChanged().add(*this, [this](AppState s) { OnAppStateChanged(s); });
    }
}

// ---- interstitial -----------------------------------------------------------------------

void AdsManager::loadAdMobInterstital0() {
    // The old ad goes before the new request is made, so the slot stays empty until a load
    // succeeds and a show in between takes the not-ready path.
    drop(interstitialAd0);
    engine().log().info("Loading the interstitial ad.");
    AdRequest request;
    request.addKeyword(kInterstitialKeyword);
    std::string id = kTestInterstitialId;
    if (!ShowTestAds) {
        // The ids are used in turn. With three ids and currentIndex 2, the third id is requested
        // and the index wraps to 0. The index moves on at the request, not on success, so after a
        // failed load the next call tries the next id. Test ads leave the index alone.
        id = admobInterstitialIds.at(static_cast<std::size_t>(currentIndex));
        currentIndex = (currentIndex + 1) % static_cast<int>(admobInterstitialIds.size());
    }
    network().loadInterstitial(id, request, *this,
                               keepLoaded(&AdsManager::interstitialAd0,
                                          "interstitial ad failed to load an ad with error : ",
                                          "Interstitial ad loaded with response : "));
}

// Destroys the ad explicitly before releasing it, because reset alone only gives up this one
// reference. An empty slot is left as it is.
template <class Ad>
void AdsManager::drop(std::shared_ptr<Ad>& ad) {
    if (!ad) return;
    ad->destroy();
    ad.reset();
}

// Builds the load callback shared by the interstitial and the two rewarded kinds. The pointer to
// member tells it which slot to fill once the load ends. An error counts as failure even if an ad
// came with it, and a failure only logs: the slot is not changed and no new load is started. The
// texts are captured by value because the callback may run after this method has returned.
template <class Ad>
AdNetwork::LoadCallback<Ad> AdsManager::keepLoaded(std::shared_ptr<Ad> AdsManager::*slot,
                                                   std::string failed, std::string loaded) {
    return [this, slot, failed, loaded](std::shared_ptr<Ad> ad, std::optional<AdError> error) {
        if (!ad || error) {
            engine().log().error(failed + errorText(error));
            return;
        }
        engine().log().info(loaded + ad->responseInfo().toString());
        this->*slot = ad;
    };
}

// Shows the held interstitial if it reports that it can be shown. Otherwise this call shows
// nothing and requests a fresh ad for a later call.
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

// Attaches the log lines common to the full-screen kinds. The name is copied into each handler
// because events arrive after this call, while the log is held by reference and so must outlive
// the handlers.
template <class Ad>
void AdsManager::logEvents(const std::shared_ptr<Ad>& ad, const std::string& name) {
    Log& log = engine().log();
    ad->onPaid().add(*this, [&log, name](AdValue v) { log.info(paidLine(name, v)); });
    ad->onImpression().add(*this, [&log, name] { log.info(name + " recorded an impression."); });
    ad->onClicked().add(*this, [&log, name] { log.info(name + " was clicked."); });
    ad->onOpened().add(*this, [&log, name] { log.info(name + " full screen content opened."); });
    ad->onClosed().add(*this, [&log, name] { log.info(name + " full screen content closed."); });
    ad->onFailedToOpen().add(*this, [&log, name](AdError e) {
        log.error(name + " failed to open full screen content with error : " + e.toString());
    });
}

// Both ways an interstitial can end, closing and failing to open, request the next one, so the
// slot is refilled without the caller's help.
void AdsManager::RegisterEventHandlers(const std::shared_ptr<InterstitialAd>& ad) {
    logEvents(ad, "Interstitial ad");
    ad->onClosed().add(*this, [this] { loadAdMobInterstital0(); });
    ad->onFailedToOpen().add(*this, [this](AdError) { loadAdMobInterstital0(); });
}

// ---- rewarded kinds ---------------------------------------------------------------------

void AdsManager::loadAdmobRewardedInterstitial() {
    drop(rewardedInterstitialAD);
    engine().log().info("Loading the rewarded interstitial ad.");
    network().loadRewardedInterstitial(
        ShowTestAds ? kTestRewardedInterstitialId : admobRewardedInterstitialID, AdRequest(), *this,
        keepLoaded(&AdsManager::rewardedInterstitialAD,
                   "rewarded interstitial ad failed to load an ad with error : ",
                   "Rewarded interstitial ad loaded with response : "));
}

void AdsManager::ShowAdmobRewardedInterstitial() {
    // An empty slot and an ad that cannot be shown right now are treated alike: the call ends
    // quietly.
    if (!rewardedInterstitialAD || !rewardedInterstitialAD->canShowAd()) return;
    rewardedInterstitialAD->show(*this, [this](Reward r) {
        engine().log().info("Rewarded interstitial ad rewarded the user. Type: " + r.type +
                            ", amount: " + std::to_string(r.amount) + ".");
    });
    RegisterEventHandlers(rewardedInterstitialAD);
}

void AdsManager::RegisterEventHandlers(const std::shared_ptr<RewardedInterstitialAd>& ad) {
    logEvents(ad, "Rewarded interstitial ad");
}

void AdsManager::LoadVideoAD() {
    drop(videoAD);
    engine().log().info("Loading the rewarded ad.");
    network().loadRewarded(
        ShowTestAds ? kTestRewardedId : admobRewardedVideoID, AdRequest(), *this,
        keepLoaded(&AdsManager::videoAD, "Rewarded ad failed to load an ad with error : ",
                   "Rewarded ad loaded with response : "));
}

void AdsManager::ShowAdmobRewardedVideoAd() {
    if (videoAD && videoAD->canShowAd()) {
        videoAD->show(*this, [this](Reward r) {
            engine().log().info("Rewarded ad rewarded the user. Type: " + r.type +
                                ", amount: " + std::to_string(r.amount) + ".");
        });
    }
    if (videoAD) RegisterEventHandlers(videoAD);
}

void AdsManager::RegisterEventHandlers(const std::shared_ptr<RewardedAd>& ad) {
    logEvents(ad, "Rewarded ad");
}

// Picks the rewarded kind by device memory; both figures must be strictly above the threshold.
// Graphics 512 and system 4096 give the rewarded interstitial, while graphics 2 and system 4096
// give the rewarded video. Without a DeviceInfo system both count as 0, which also leads to the
// video.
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
    // Tells only that an ad object is held; unlike the other kinds, the ad is not asked whether it
    // can be shown.
    return thisAppOpenAd != nullptr;
}

// Does not drop the held ad first, unlike the other loaders: a successful load replaces it and a
// failed one leaves the slot as it was.
void AdsManager::LoadAppOpenAd() {
    network().loadAppOpen(
        ShowTestAds ? kTestAppOpenId : appOpenAdID, screenOrientationForAppOpenAd, AdRequest(),
        *this, [this](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
            if (error || !ad) {
                engine().log().info("Failed to load the ad. (reason: " +
                                    (error ? error->message : std::string()) + ")");
                return;
            }
            thisAppOpenAd = ad;
        });
}

void AdsManager::ShowAdmobAppOpenAd() {
    if (!IsAdAvailable()) {
        LoadAppOpenAd();
        // The second check covers a load whose callback ran inside the call above. If the load is
        // still under way, this call shows nothing and the ad waits in the slot for a later one.
        if (!IsAdAvailable()) return;
    }
    if (isShowingAppOpenAd) return;
    // Handlers are attached before show so that the opening event, which sets isShowingAppOpenAd,
    // cannot be missed. That flag then stops a second show while the ad is up.
    RegisterEventHandlers(thisAppOpenAd);
    thisAppOpenAd->show();
    HideBannersForAppOpenAd();
}

void AdsManager::RegisterEventHandlers(const std::shared_ptr<AppOpenAd>& ad) {
    // After the log lines, in the order the network reports the events.
    logEvents(ad, "App open ad");
    ad->onOpened().add(*this, [this] { isShowingAppOpenAd = true; });
    // A closed ad is spent, so the slot is emptied and the flag cleared before the next load is
    // requested; the banners hidden by ShowAdmobAppOpenAd come back last.
    ad->onClosed().add(*this, [this] {
        thisAppOpenAd.reset();
        isShowingAppOpenAd = false;
        LoadAppOpenAd();
        ShowBannersForAppOpenAd();
    });
    // The banners were hidden on the attempt to show, so a failure has to bring them back as well.
    ad->onFailedToOpen().add(*this, [this](AdError) {
        thisAppOpenAd.reset();
        LoadAppOpenAd();
        ShowBannersForAppOpenAd();
    });
}

// Shows an app-open ad when the app returns to the foreground, provided the feature is on and no
// other ad is marked as showing. The log line is written for every change, and "Foreground" in it
// is fixed text, not the state: with both conditions met on a return it reads
// "aaappopenadForegroundTrueTrue".
void AdsManager::OnAppStateChanged(AppState state) {
    const bool show = state == AppState::Foreground && showAppOpenAd && !isAdAlreadyShowing;
    if (show) ShowAdmobAppOpenAd();
    engine().log().info(std::string(show ? "aaappopenad" : "sorry not available") + "Foreground" +
                        boolText(showAppOpenAd) + boolText(!isAdAlreadyShowing));
}

// Runs fn on each occupied banner slot. The list holds the addresses of the slots, so fn receives
// the members themselves and not copies. A new banner position has to be added here to take part
// in the app-open hiding.
void AdsManager::forEachSlot(const std::function<void(std::shared_ptr<BannerView>&)>& fn) {
    for (auto* slot : {&bannerViewTop, &bannerViewTopLeft, &bannerViewTopRight, &bannerViewBottom,
                       &bannerViewBottomLeft, &bannerViewBottomRight})
        if (*slot) fn(*slot);
}

// Only hides: the banners are not destroyed, so they can reappear without a new request.
// hideAdMobBanner, in contrast, destroys its banner.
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
    // The condition covers both tests: the test id is used when ShowTestAds is on or when the
    // given id is empty, and the given id otherwise.
    const std::string unit = ShowTestAds || id.empty() ? kTestBannerId : id;
    slot = network().createBanner(unit, size, position);
    slot->loadAd(request);
}

// This and the next two helpers differ only in the unit id they pass on; slot, size and position
// come from the caller.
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

// Each public show method must pair a slot with the matching position, because the slot alone
// decides which earlier banner is replaced.
void AdsManager::showAdMobBannerTop() {
    showAdmobBanner(bannerViewTop, AdSize::banner(), AdPosition::Top);
}

void AdsManager::showAdMobBannerBottom() {
    showAdmobBanner(bannerViewBottom, AdSize::banner(), AdPosition::Bottom);
}

void AdsManager::showAdMobBannerTopLeft() {
    showAdmobBanner(bannerViewTopLeft, AdSize::banner(), AdPosition::TopLeft);
}

void AdsManager::showAdMobBannerTopRight() {
    showAdmobBanner(bannerViewTopRight, AdSize::banner(), AdPosition::TopRight);
}

void AdsManager::showAdMobBannerBottomLeft() {
    showAdmobBanner(bannerViewBottomLeft, AdSize::banner(), AdPosition::BottomLeft);
}

void AdsManager::showAdMobBannerBottomRight() {
    showAdmobBanner(bannerViewBottomRight, AdSize::banner(), AdPosition::BottomRight);
}

// Uses the same slot as the other top banners, so a rectangle shown here replaces a standard,
// smart or adaptive banner at the top.
void AdsManager::showAdMobRectangleBannerTop() {
    showAdmobBannerRectangle(bannerViewTop, AdSize::mediumRectangle(), AdPosition::Top);
}

void AdsManager::showAdMobRectangleBannerBottom() {
    showAdmobBannerRectangle(bannerViewBottom, AdSize::mediumRectangle(), AdPosition::Bottom);
}

void AdsManager::showAdMobRectangleBannerTopLeft() {
    showAdmobBannerRectangle(bannerViewTopLeft, AdSize::mediumRectangle(), AdPosition::TopLeft);
}

void AdsManager::showAdMobRectangleBannerTopRight() {
    showAdmobBannerRectangle(bannerViewTopRight, AdSize::mediumRectangle(), AdPosition::TopRight);
}

void AdsManager::showAdMobRectangleBannerBottomLeft() {
    showAdmobBannerRectangle(bannerViewBottomLeft, AdSize::mediumRectangle(),
                             AdPosition::BottomLeft);
}

void AdsManager::showAdMobRectangleBannerBottomRight() {
    showAdmobBannerRectangle(bannerViewBottomRight, AdSize::mediumRectangle(),
                             AdPosition::BottomRight);
}

// Smart banners are requested under the ordinary banner id; only the size differs from the
// standard ones.
void AdsManager::showAdMobSmartBannerTop() {
    showAdmobBanner(bannerViewTop, AdSize::smartBanner(), AdPosition::Top);
}

void AdsManager::showAdMobSmartBannerBottom() {
    showAdmobBanner(bannerViewBottom, AdSize::smartBanner(), AdPosition::Bottom);
}

void AdsManager::showAdMobSmartBannerTopLeft() {
    showAdmobBanner(bannerViewTopLeft, AdSize::smartBanner(), AdPosition::TopLeft);
}

void AdsManager::showAdMobSmartBannerTopRight() {
    showAdmobBanner(bannerViewTopRight, AdSize::smartBanner(), AdPosition::TopRight);
}

void AdsManager::showAdMobSmartBannerBottomLeft() {
    showAdmobBanner(bannerViewBottomLeft, AdSize::smartBanner(), AdPosition::BottomLeft);
}

void AdsManager::showAdMobSmartBannerBottomRight() {
    showAdmobBanner(bannerViewBottomRight, AdSize::smartBanner(), AdPosition::BottomRight);
}

// Adaptive banners have a unit id of their own and ask for the full-width size at every position,
// corners included.
void AdsManager::showAdmobAdpativeBannerTop() {
    showAdmobBannerAdaptive(bannerViewTop, AdSize::adaptiveFullWidth(), AdPosition::Top);
}

void AdsManager::showAdmobAdpativeBannerBottom() {
    showAdmobBannerAdaptive(bannerViewBottom, AdSize::adaptiveFullWidth(), AdPosition::Bottom);
}

void AdsManager::showAdmobAdpativeBannerTopLeft() {
    showAdmobBannerAdaptive(bannerViewTopLeft, AdSize::adaptiveFullWidth(), AdPosition::TopLeft);
}

void AdsManager::showAdmobAdpativeBannerTopRight() {
    showAdmobBannerAdaptive(bannerViewTopRight, AdSize::adaptiveFullWidth(), AdPosition::TopRight);
}

void AdsManager::showAdmobAdpativeBannerBottomLeft() {
    showAdmobBannerAdaptive(bannerViewBottomLeft, AdSize::adaptiveFullWidth(),
                            AdPosition::BottomLeft);
}

void AdsManager::showAdmobAdpativeBannerBottomRight() {
    showAdmobBannerAdaptive(bannerViewBottomRight, AdSize::adaptiveFullWidth(),
                            AdPosition::BottomRight);
}

// The hide methods go by position, not size: this one removes whichever kind of banner was last
// placed at the top.
void AdsManager::hideAdmobTopBanner() {
    hideAdMobBanner(bannerViewTop);
}

void AdsManager::hideAdmobBottomBanner() {
    hideAdMobBanner(bannerViewBottom);
}

void AdsManager::hideAdmobTopLeftBanner() {
    hideAdMobBanner(bannerViewTopLeft);
}

void AdsManager::hideAdmobTopRightBanner() {
    hideAdMobBanner(bannerViewTopRight);
}

void AdsManager::hideAdmobBottomLeftBanner() {
    hideAdMobBanner(bannerViewBottomLeft);
}

void AdsManager::hideAdmobBottomRightBanner() {
    hideAdMobBanner(bannerViewBottomRight);
}

void AdsManager::hideAdMobBanner(std::shared_ptr<BannerView>& banner) {
    // The slot keeps the destroyed banner until the next show there replaces it.
    if (!banner) return;
    banner->hide();
    banner->destroy();
}

// Covers the same six slots as forEachSlot but destroys the banners, so each needs a new show call
// to return.
void AdsManager::hideAllAdmobBanners() {
    hideAdmobTopBanner();
    hideAdmobBottomBanner();
    hideAdmobBottomLeftBanner();
    hideAdmobBottomRightBanner();
    hideAdmobTopLeftBanner();
    hideAdmobTopRightBanner();
}

}  // namespace bl
