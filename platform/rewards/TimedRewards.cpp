/*
 * Keeps one claim time per reward in the store and derives the wait from it and the clock.
 * ready(), claim() and recordClaim() all rest on secondsLeft(), which throws on a bad index.
 * claim() runs the handler and then the record inside one step, and the handler may make the
 * record itself.
 */
#include "platform/rewards/TimedRewards.h"

#include <charconv>
#include <stdexcept>

#include "platform/core/StepScope.h"
#include "platform/prefs/PrefStore.h"
#include "platform/rewards/RewardClock.h"

namespace bl {

TimedRewards::TimedRewards(PrefStore& prefs, const RewardClock& clock, StepScope& steps,
                           std::vector<Reward> rewards, std::string prefix)
    : prefs_(prefs),
      clock_(clock),
      steps_(steps),
      rewards_(std::move(rewards)),
      prefix_(std::move(prefix)) {}

const TimedRewards::Reward& TimedRewards::at(int index) const {
    if (index < 0 || index >= static_cast<int>(rewards_.size()))
        throw std::out_of_range("no timed reward " + std::to_string(index));
    return rewards_[static_cast<std::size_t>(index)];
}

std::string TimedRewards::key(int index) const {
    return prefix_ + "." + std::to_string(index);
}

bool TimedRewards::claimedAt(int index, std::int64_t& at) const {
    const std::string text = prefs_.getString(key(index));
    if (text.empty()) return false;
    // The whole text must be a number: "12x" parses as 12 but stops early, so it counts as no
    // record.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), at);
    return error == std::errc() && end == text.data() + text.size();
}

std::int64_t TimedRewards::secondsLeft(int index) const {
    const Reward& r = at(index);
    std::int64_t claimed = 0;
    if (!claimedAt(index, claimed)) return 0;
    // Claimed at 1000 with a period of 3600, the wait is 2600 at time 2000 and 0 from 4600 on.
    const std::int64_t left = claimed + r.every - clock_.now();
    return left > 0 ? left : 0;
}

bool TimedRewards::ready(int index) const {
    return secondsLeft(index) == 0;
}

bool TimedRewards::claim(int index) {
    if (!ready(index)) return false;
    StepScope::Entry step(steps_);
    if (handler_) handler_(index);
    // A handler that did not record it must not leave the reward open to a second payment.
    recordClaim(index);
    return true;
}

bool TimedRewards::recordClaim(int index) {
    // Keeps a running timer from being restarted. With a positive period it also makes the call in
    // claim() do nothing once the handler has recorded.
    if (!ready(index)) return false;
    prefs_.setString(key(index), std::to_string(clock_.now()));
    return true;
}

}  // namespace bl
