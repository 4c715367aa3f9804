#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdCall.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdLoadRecord.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/AppState.h"
#include "platform/ads/ResponseInfo.h"
#include "platform/ads/ShowingAd.h"
#include "platform/ads/VisibleBanner.h"
#include "platform/services/HandlerList.h"
#include "platform/services/ServiceWorker.h"

namespace bl {

class BannerView;
class FullScreenAd;

// What the network and its ads share: the worker, the settings and the seeded fill source, the
// banners for the renderer and the one full-screen ad on screen. Ads keep it alive; the network
// stops its worker on destruction, so reports never outlive the network.
class AdRuntime {
  public:
    struct LoadAnswer {
        std::optional<AdError> error;
        ResponseInfo info;
    };

    AdRuntime(AdSettings settings, ServiceWorker::ErrorSink onError);
    void shutdown() { worker_.stop(); }
    ServiceWorker& worker() { return worker_; }

    AdSettings settings() const;
    void setSettings(const AdSettings& settings);
    // Runs `task` on the worker after the configured latency.
    void report(ServiceWorker::Task task);

    // Decided when asked, so the fill sequence follows the order of requests.
    LoadAnswer answerLoad(AdKind kind, const std::string& adUnitId, const AdRequest& request,
                          const std::string& extra);
    std::vector<AdLoadRecord> loadHistory() const;
    void recordCall(const AdCall& call);
    std::vector<AdCall> callHistory() const;

    void trackBanner(const std::shared_ptr<BannerView>& banner);
    std::vector<VisibleBanner> visibleBanners() const;

    // Claims the screen for `ad`, or says why it cannot open.
    std::optional<AdError> beginShow(const std::shared_ptr<FullScreenAd>& ad);
    void endShow(const FullScreenAd* ad);
    std::shared_ptr<FullScreenAd> showing() const;
    std::optional<ShowingAd> showingInfo() const;

    HandlerList<AppState>& appStateHandlers() { return appStateHandlers_; }
    // Reports only changes.
    void setAppState(AppState state);
    AppState appState() const;

  private:
    mutable std::mutex mutex_;
    AdSettings settings_;
    std::mt19937 fill_;
    std::uint64_t responses_ = 0;
    std::vector<AdLoadRecord> loads_;
    std::vector<AdCall> calls_;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::weak_ptr<FullScreenAd> showing_;
    ShowingAd showingInfo_;
    AppState appState_ = AppState::Foreground;
    HandlerList<AppState> appStateHandlers_;
    ServiceWorker worker_;  // last: stopped first on destruction
};

}  // namespace bl
