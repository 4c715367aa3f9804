/*
 * Shows each timed reward's wait every frame and passes presses on to TimedRewards, which is built
 * on the first call that finds a clock. Readiness is decided there, not here. The refresh after a
 * claim shows the new wait without leaving it to the next frame.
 */
#include "platform/rewards/TimedRewardPanel.h"

#include "platform/core/Engine.h"
#include "platform/rewards/RewardClock.h"
#include "platform/rewards/RewardTimeText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace bl {

TimedRewards* TimedRewardPanel::rewards() {
    if (!rewards_ && engine().hasService<RewardClock>()) {
        // Takes a copy of `list`. The loop in refresh() goes by `list` itself, so it must not grow
        // afterwards: an index past the copy throws.
        rewards_ = std::make_unique<TimedRewards>(engine().prefs(), engine().service<RewardClock>(),
                                                  engine().steps(), list);
        rewards_->setClaimHandler(handler_);
    }
    return rewards_.get();
}

void TimedRewardPanel::setClaimHandler(TimedRewards::ClaimHandler handler) {
    handler_ = std::move(handler);
    if (rewards_) rewards_->setClaimHandler(handler_);
}

void TimedRewardPanel::everyFrame() {
    refresh();
}

void TimedRewardPanel::claimTimed(int index) {
    TimedRewards* r = rewards();
    // TimedRewards throws on a bad index; a press with one is dropped here instead.
    if (!r || index < 0 || index >= static_cast<int>(list.size())) return;
    r->claim(index);
    refresh();
}

void TimedRewardPanel::closePopup() {
    if (popup) popup->setActive(false);
}

void TimedRewardPanel::refresh() {
    TimedRewards* r = rewards();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool ready = r && r->ready(index);
        if (i < buttons.size() && buttons[i]) buttons[i]->setInteractable(ready);
        if (i >= timers.size() || !timers[i]) continue;
        const std::string line = !r      ? "Unavailable"
                                 : ready ? "Ready"
                                         : RewardTimeText::of(r->secondsLeft(index));
        if (timers[i]->text() != line) timers[i]->setText(line);
    }
}

}  // namespace bl
