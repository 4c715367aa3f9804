#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdCall.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdLoadRecord.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/AppState.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "platform/ads/ScreenOrientation.h"
#include "platform/ads/ShowingAd.h"
#include "platform/ads/VisibleBanner.h"
#include "platform/services/HandlerList.h"
#include "platform/services/MainThreadReceiver.h"

namespace bl {

class AdRuntime;
class Log;

// The local ad network: never leaves the machine. Every report (initialization, loads, ad and
// app-state events) runs on the network's own worker thread after the configured latency, with
// copied values. Every operation that takes a handler also takes a MainThreadReceiver: that form
// delivers the report on the main thread while the receiver lives, and is the one game scripts
// use; a plain handler runs on the worker and should only hand the work on, never block on the
// main thread. Destroying the network stops its worker: no report runs after
// the destructor returns, and ads still held elsewhere go quiet.
class AdNetwork {
  public:
    template <class Ad>
    using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;
    using Duration = std::chrono::steady_clock::duration;

    // Exceptions escaping a handler are written to `log` as error lines. Settings that fail
    // AdSettings::check() throw std::invalid_argument, here and in setSettings().
    AdNetwork(AdSettings settings, Log& log);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    void initialize(std::function<void()> onComplete);
    void initialize(const MainThreadReceiver& receiver, std::function<void()> onComplete);
    bool isInitialized() const;

    std::shared_ptr<BannerView> createBanner(std::string adUnitId, AdSize size,
                                             AdPosition position);
    // Exactly one of `ad` and `error` is set.
    void loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                          LoadCallback<InterstitialAd> onLoaded);
    void loadRewardedInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  LoadCallback<RewardedInterstitialAd> onLoaded);
    void loadRewarded(const std::string& adUnitId, const AdRequest& request,
                      LoadCallback<RewardedAd> onLoaded);
    void loadAppOpen(const std::string& adUnitId, ScreenOrientation orientation,
                     const AdRequest& request, LoadCallback<AppOpenAd> onLoaded);
    void loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                          const MainThreadReceiver& receiver,
                          LoadCallback<InterstitialAd> onLoaded);
    void loadRewardedInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  const MainThreadReceiver& receiver,
                                  LoadCallback<RewardedInterstitialAd> onLoaded);
    void loadRewarded(const std::string& adUnitId, const AdRequest& request,
                      const MainThreadReceiver& receiver, LoadCallback<RewardedAd> onLoaded);
    void loadAppOpen(const std::string& adUnitId, ScreenOrientation orientation,
                     const AdRequest& request, const MainThreadReceiver& receiver,
                     LoadCallback<AppOpenAd> onLoaded);

    // Fed by the window (focus, minimize) and automation; handlers hear changes only.
    HandlerList<AppState>& onAppStateChanged();
    void setAppState(AppState state);
    AppState appState() const;

    // The player's actions on the full-screen overlay; false when no ad is showing.
    bool closeFullScreenAd();
    bool clickFullScreenAd();

    // What the renderer draws: banners at their positions, the full-screen overlay.
    std::vector<VisibleBanner> visibleBanners() const;
    std::optional<ShowingAd> showingFullScreenAd() const;

    std::vector<AdLoadRecord> loadHistory() const;
    // Banners placed and removed, full-screen shows asked for, in order.
    std::vector<AdCall> callHistory() const;
    AdSettings settings() const;
    // The clock stays as constructed.
    void setSettings(const AdSettings& settings);

    // Manual clock only: moves the network's time on and returns when what fell due has run.
    void advance(Duration by);
    // True once no report is queued or running.
    bool waitIdle(std::chrono::milliseconds timeout) const;

  private:
    template <class Ad>
    static LoadCallback<Ad> toMainThread(const MainThreadReceiver& receiver,
                                         LoadCallback<Ad> onLoaded) {
        return receiver.bind<std::shared_ptr<Ad>, std::optional<AdError>>(std::move(onLoaded));
    }
    template <class Ad>
    void load(AdKind kind, const std::string& adUnitId, const AdRequest& request,
              const std::string& extra, LoadCallback<Ad> onLoaded);

    std::shared_ptr<AdRuntime> runtime_;
    std::atomic<bool> initialized_{false};
};

}  // namespace bl
