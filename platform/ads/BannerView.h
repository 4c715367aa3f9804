#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ads/AdError.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/ResponseInfo.h"
#include "platform/services/HandlerList.h"

namespace bl {

class AdRuntime;

// A banner slot on the screen (made by AdNetwork::createBanner). It is visible once a load has
// filled it, unless hidden; a later load replaces the ad. After destroy() every call does nothing
// and no event of it runs. Load events are reported on the network's worker thread.
class BannerView : public std::enable_shared_from_this<BannerView> {
  public:
    BannerView(std::shared_ptr<AdRuntime> runtime, std::string adUnitId, AdSize size,
               AdPosition position);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void loadAd(const AdRequest& request);
    void hide();
    void show();
    void destroy();

    const std::string& adUnitId() const { return adUnitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool isLoaded() const;
    bool isHidden() const;
    bool isDestroyed() const;
    bool isVisible() const;
    std::optional<ResponseInfo> responseInfo() const;

    HandlerList<>& onLoaded() { return loadedHandlers_; }
    HandlerList<AdError>& onLoadFailed() { return loadFailedHandlers_; }

  private:
    // Only the newest load may change the banner.
    void finishLoad(std::uint64_t load, const std::optional<AdError>& error,
                    const ResponseInfo& info);

    const std::shared_ptr<AdRuntime> runtime_;
    const std::string adUnitId_;
    const AdSize size_;
    const AdPosition position_;
    mutable std::mutex mutex_;
    std::uint64_t loads_ = 0;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
    std::optional<ResponseInfo> info_;
    HandlerList<> loadedHandlers_;
    HandlerList<AdError> loadFailedHandlers_;
};

}  // namespace bl
