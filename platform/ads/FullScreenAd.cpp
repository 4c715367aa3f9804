/*
 * Runs the single showing of an ad as a small state machine guarded by mutex_. showWith() claims
 * the screen through the runtime, reports the opening events and posts a timed close; close()
 * frees the screen, then reports the reward and the closing. State changes happen under the lock,
 * handler lists are touched outside it, and events go out through the runtime's report().
 */
#include "platform/ads/FullScreenAd.h"

#include "platform/ads/AdRuntime.h"

namespace bl {

FullScreenAd::FullScreenAd(std::shared_ptr<AdRuntime> runtime, ResponseInfo info)
    : runtime_(std::move(runtime)), info_(std::move(info)) {}

bool FullScreenAd::canShowAd() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Ready;
}

bool FullScreenAd::isDestroyed() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Destroyed;
}

void FullScreenAd::destroy() {
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Showing) runtime_->endShow(this);
        // Set before the lists are cleared, so an event still queued finds the ad destroyed and
        // skips its handlers.
        state_ = State::Destroyed;
    }
    for (auto* list : {&impression_, &clicked_, &opened_, &closed_}) list->clear();
    paid_.clear();
    failedToOpen_.clear();
    rewarded_.clear();
}

template <class... Args>
void FullScreenAd::reportEvent(HandlerList<Args...> FullScreenAd::*list, Args... args) {
    // Holds the ad weakly, so a queued event does not keep it alive.
    runtime_->report([weak = weak_from_this(), list, args...] {
        const auto self = weak.lock();
        if (self && !self->isDestroyed()) (self.get()->*list).invoke(args...);
    });
}

FullScreenAd::Claim FullScreenAd::claimScreen() {
    std::lock_guard lock(mutex_);
    if (state_ == State::Destroyed) return {true, std::nullopt};
    if (state_ != State::Ready)
        return {false, AdError{AdError::Code::AlreadyShown, "The ad has already been shown."}};
    // Called with mutex_ held, so beginShow() must not call back into a method of this ad that
    // locks. A refusal uses the ad up too: the next try gets AlreadyShown.
    auto failure = runtime_->beginShow(shared_from_this());
    state_ = failure ? State::Used : State::Showing;
    return {false, failure};
}

void FullScreenAd::showWith(RewardCallback onReward) {
    // Handler lists are never touched under mutex_: a handler may call back into this ad.
    const auto rewardId = onReward ? rewarded_.add(std::move(onReward)) : 0;
    runtime_->recordCall(
        {AdCall::Op::ShowFullScreen, kind(), AdPosition::Center, AdSize::banner()});
    const auto [destroyed, failure] = claimScreen();
    // The handler went in before the claim, so a close right after it finds the handler; a failed
    // claim takes it out again.
    if (destroyed || failure) rewarded_.remove(rewardId);
    if (destroyed) return;
    if (failure) {
        reportEvent(&FullScreenAd::failedToOpen_, *failure);
        return;
    }
    reportEvent(&FullScreenAd::opened_);
    reportEvent(&FullScreenAd::impression_);
    reportEvent(&FullScreenAd::paid_, runtime_->settings().paidValue);
    scheduleAutoClose();
}

void FullScreenAd::scheduleAutoClose() {
    const auto after = runtime_->settings().autoClose;
    if (after.count() <= 0) return;
    runtime_->worker().post(
        [weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->close();
        },
        after);
}

void FullScreenAd::close() {
    {
        std::lock_guard lock(mutex_);
        // The player's close and the timed one may both arrive; the first leaves Showing, so the
        // reward is reported once.
        if (state_ != State::Showing) return;
        state_ = State::Used;
        runtime_->endShow(this);
    }
    reportEvent(&FullScreenAd::rewarded_, runtime_->settings().reward);
    reportEvent(&FullScreenAd::closed_);
}

void FullScreenAd::click() {
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::Showing) return;
    }
    reportEvent(&FullScreenAd::clicked_);
}

}  // namespace bl
