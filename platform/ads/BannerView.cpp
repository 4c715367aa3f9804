/*
 * Runs one banner from load through hide and show to destroy. loadAd() has the runtime decide the
 * answer at once, and finishLoad() applies it on the worker after the latency, then runs the
 * handlers. The banner's own mutex guards its flags and is released before calls into the runtime
 * or the handlers, so a handler may call back into the banner.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdRuntime.h"

namespace bl {

BannerView::BannerView(std::shared_ptr<AdRuntime> runtime, std::string adUnitId, AdSize size,
                       AdPosition position)
    : runtime_(std::move(runtime)),
      adUnitId_(std::move(adUnitId)),
      size_(size),
      position_(position) {}

void BannerView::loadAd(const AdRequest& request) {
    std::uint64_t load = 0;
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        load = ++loads_;
    }
    const auto answer = runtime_->answerLoad(AdKind::Banner, adUnitId_, request, "");
    // The weak pointer lets a banner released before the report go away without an event. The
    // answer is captured by value because the report can run after loadAd() has returned.
    runtime_->report([weak = weak_from_this(), load, answer] {
        if (const auto self = weak.lock()) self->finishLoad(load, answer.error, answer.info);
    });
}

void BannerView::finishLoad(std::uint64_t load, const std::optional<AdError>& error,
                            const ResponseInfo& info) {
    {
        std::lock_guard lock(mutex_);
        // With loads 1 and 2 both pending, loads_ is 2, so the report of load 1 is dropped and
        // runs no handler.
        if (destroyed_ || load != loads_) return;
        // A failed load leaves the earlier ad and its info in place.
        if (!error) {
            loaded_ = true;
            info_ = info;
        }
    }
    if (error)
        loadFailedHandlers_.invoke(*error);
    else
        loadedHandlers_.invoke();
}

void BannerView::hide() {
    std::lock_guard lock(mutex_);
    if (!destroyed_) hidden_ = true;
}

void BannerView::show() {
    std::lock_guard lock(mutex_);
    if (!destroyed_) hidden_ = false;
}

void BannerView::destroy() {
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        destroyed_ = true;
        loaded_ = false;
    }
    loadedHandlers_.clear();
    loadFailedHandlers_.clear();
    runtime_->recordCall({AdCall::Op::DestroyBanner, AdKind::Banner, position_, size_});
}

bool BannerView::isLoaded() const {
    std::lock_guard lock(mutex_);
    return loaded_;
}

bool BannerView::isHidden() const {
    std::lock_guard lock(mutex_);
    return hidden_;
}

bool BannerView::isDestroyed() const {
    std::lock_guard lock(mutex_);
    return destroyed_;
}

bool BannerView::isVisible() const {
    std::lock_guard lock(mutex_);
    return loaded_ && !hidden_ && !destroyed_;
}

std::optional<ResponseInfo> BannerView::responseInfo() const {
    std::lock_guard lock(mutex_);
    return info_;
}

}  // namespace bl
