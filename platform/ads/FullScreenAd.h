#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ads/AdError.h"
#include "platform/ads/AdKind.h"
#include "platform/ads/AdValue.h"
#include "platform/ads/ResponseInfo.h"
#include "platform/ads/Reward.h"
#include "platform/services/HandlerList.h"

namespace bl {

class AdRuntime;

// A loaded full-screen ad (made by AdNetwork's loads). Shows once: show() claims the screen and
// reports opened, impression and paid; the player's close (AdNetwork::closeFullScreenAd) or the
// auto-close time reports the reward of a rewarded kind and then closed. Every event is reported
// on the network's worker thread with copied values (handlers added with a receiver then run on
// the main thread); after destroy() no event of this ad is reported. Events of an ad whose last
// reference is gone are not reported.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
  public:
    using RewardCallback = std::function<void(Reward reward)>;

    FullScreenAd(std::shared_ptr<AdRuntime> runtime, ResponseInfo info);
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdKind kind() const { return info_.kind; }
    const std::string& adUnitId() const { return info_.adUnitId; }
    const ResponseInfo& responseInfo() const { return info_; }
    bool canShowAd() const;
    bool isDestroyed() const;
    // Drops its handlers (waiting for one running on the worker) and leaves the screen.
    void destroy();

    HandlerList<AdValue>& onPaid() { return paid_; }
    HandlerList<>& onImpression() { return impression_; }
    HandlerList<>& onClicked() { return clicked_; }
    HandlerList<>& onOpened() { return opened_; }
    HandlerList<>& onClosed() { return closed_; }
    HandlerList<AdError>& onFailedToOpen() { return failedToOpen_; }

  protected:
    void showWith(RewardCallback onReward);

  private:
    friend class AdRuntime;
    friend class AdNetwork;
    enum class State { Ready, Showing, Used, Destroyed };
    struct Claim {
        bool destroyed;
        std::optional<AdError> failure;
    };

    // Ready -> Showing, or why the ad cannot open.
    Claim claimScreen();

    // The player's actions on the overlay.
    void close();
    void click();
    void scheduleAutoClose();
    template <class... Args>
    void reportEvent(HandlerList<Args...> FullScreenAd::*list, Args... args);

    const std::shared_ptr<AdRuntime> runtime_;
    const ResponseInfo info_;
    mutable std::mutex mutex_;
    State state_ = State::Ready;
    HandlerList<AdValue> paid_;
    HandlerList<> impression_;
    HandlerList<> clicked_;
    HandlerList<> opened_;
    HandlerList<> closed_;
    HandlerList<AdError> failedToOpen_;
    HandlerList<Reward> rewarded_;
};

}  // namespace bl
