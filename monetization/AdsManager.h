#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

// The game's one gateway to the ad network: keeps one loaded ad of each full-screen kind,
// shows banners of four kinds at six positions, shows the app-open ad on return to the
// foreground and logs every ad event. Survives scene loads; reached through `instance`. Its
// handlers are registered with itself as receiver, so every report reaches them on the main
// thread, and none once the manager is gone.
class AdsManager : public Behaviour {
  public:
    static inline Ref<AdsManager> instance;

    // Scene settings
    Ref<GameObject> persistentObject;
    bool showAppOpenAd = true;
    bool ShowTestAds = false;
    bool isAdAlreadyShowing = false;
    ScreenOrientation screenOrientationForAppOpenAd = ScreenOrientation::LandscapeLeft;
    std::string admobBannerIds, admobBannerLargeId, admobAdaptiveBannerIds;
    std::vector<std::string> admobInterstitialIds{""};
    std::string admobRewardedInterstitialID, admobRewardedVideoID, appOpenAdID;

    // State
    std::shared_ptr<BannerView> bannerViewTop, bannerViewBottom, bannerViewTopLeft,
        bannerViewTopRight, bannerViewBottomLeft, bannerViewBottomRight;
    std::shared_ptr<InterstitialAd> interstitialAd0;
    std::shared_ptr<RewardedInterstitialAd> rewardedInterstitialAD;
    std::shared_ptr<RewardedAd> videoAD;
    std::shared_ptr<AppOpenAd> thisAppOpenAd;
    int currentIndex = 0;
    bool isShowingAppOpenAd = false;

    void onLoad() override;
    void onFirstFrame() override;

    void checkForAdIds();
    void onInitializationComp();

    void loadAdMobInterstital0();
    void showAdmobInterstitial();
    void loadAdmobRewardedInterstitial();
    void ShowAdmobRewardedInterstitial();
    void LoadVideoAD();
    void ShowAdmobRewardedVideoAd();
    void rewardshow();
    void LoadAppOpenAd();
    void ShowAdmobAppOpenAd();
    bool IsAdAvailable() const;
    void OnAppStateChanged(AppState state);
    void HideBannersForAppOpenAd();
    void ShowBannersForAppOpenAd();

    void showAdMobBannerTop();
    void showAdMobBannerBottom();
    void showAdMobBannerTopLeft();
    void showAdMobBannerTopRight();
    void showAdMobBannerBottomLeft();
    void showAdMobBannerBottomRight();
    void showAdMobRectangleBannerTop();
    void showAdMobRectangleBannerBottom();
    void showAdMobRectangleBannerTopLeft();
    void showAdMobRectangleBannerTopRight();
    void showAdMobRectangleBannerBottomLeft();
    void showAdMobRectangleBannerBottomRight();
    void showAdMobSmartBannerTop();
    void showAdMobSmartBannerBottom();
    void showAdMobSmartBannerTopLeft();
    void showAdMobSmartBannerTopRight();
    void showAdMobSmartBannerBottomLeft();
    void showAdMobSmartBannerBottomRight();
    void showAdmobAdpativeBannerTop();
    void showAdmobAdpativeBannerBottom();
    void showAdmobAdpativeBannerTopLeft();
    void showAdmobAdpativeBannerTopRight();
    void showAdmobAdpativeBannerBottomLeft();
    void showAdmobAdpativeBannerBottomRight();
    void hideAdmobTopBanner();
    void hideAdmobBottomBanner();
    void hideAdmobTopLeftBanner();
    void hideAdmobTopRightBanner();
    void hideAdmobBottomLeftBanner();
    void hideAdmobBottomRightBanner();
    void hideAllAdmobBanners();
    void hideAdMobBanner(std::shared_ptr<BannerView>& banner);
    void showAdmobBanner(std::shared_ptr<BannerView>& slot, AdSize size, AdPosition position);
    void showAdmobBannerRectangle(std::shared_ptr<BannerView>& slot, AdSize size,
                                  AdPosition position);
    void showAdmobBannerAdaptive(std::shared_ptr<BannerView>& slot, AdSize size,
                                 AdPosition position);

    void RegisterEventHandlers(const std::shared_ptr<InterstitialAd>& ad);
    void RegisterEventHandlers(const std::shared_ptr<RewardedInterstitialAd>& ad);
    void RegisterEventHandlers(const std::shared_ptr<AppOpenAd>& ad);
    void RegisterEventHandlers(const std::shared_ptr<RewardedAd>& ad);

    // Test ids of the ad network, used in test mode and as fall-backs.
    static constexpr const char* kTestBannerId = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* kTestInterstitialId = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* kTestRewardedInterstitialId =
        "ca-app-pub-3940256099942544/5354046379";
    static constexpr const char* kTestRewardedId = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* kTestAppOpenId = "ca-app-pub-3940256099942544/3419835294";
    static constexpr const char* kInterstitialKeyword = "kiln-admob-sample";

  private:
    AdNetwork& network() const;
    void placeBanner(std::shared_ptr<BannerView>& slot, const std::string& id, AdSize size,
                     AdPosition position);
    template <class Ad>
    void logEvents(const std::shared_ptr<Ad>& ad, const std::string& name);
    // A load's result: logged, and the ad kept in `slot` when one came.
    template <class Ad>
    AdNetwork::LoadCallback<Ad> keepLoaded(std::shared_ptr<Ad> AdsManager::*slot,
                                           std::string failed, std::string loaded);
    template <class Ad>
    static void drop(std::shared_ptr<Ad>& ad);
    void forEachSlot(const std::function<void(std::shared_ptr<BannerView>&)>& fn);
    bool appStateSubscribed_ = false;
};

}  // namespace bl
