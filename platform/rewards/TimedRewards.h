#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rewards/RewardEntry.h"

namespace bl {

class PrefStore;
class RewardClock;
class StepScope;

// Rewards that come back a fixed time after each claim. The claim time of reward i is kept as
// "PREFIX.i" (seconds since 1970, as text); a reward never claimed is ready. A clock set back
// before a claim makes the wait longer, never shorter.
class TimedRewards {
  public:
    struct Reward {
        RewardEntry entry;
        std::int64_t every = 0;  // seconds
    };
    using ClaimHandler = std::function<void(int index)>;

    static constexpr const char* kPrefix = "svc.rewards.timed";

    TimedRewards(PrefStore& prefs, const RewardClock& clock, StepScope& steps,
                 std::vector<Reward> rewards, std::string prefix = kPrefix);

    const std::vector<Reward>& rewards() const { return rewards_; }
    bool ready(int index) const;
    // 0 when ready.
    std::int64_t secondsLeft(int index) const;
    // The player's press: when ready, tells the handler as one step; the handler records the
    // claim (recordClaim) and pays. Returns whether the handler ran.
    bool claim(int index);
    // Starts the reward's timer again from now; false when it was not ready.
    bool recordClaim(int index);
    void setClaimHandler(ClaimHandler handler) { handler_ = std::move(handler); }

  private:
    const Reward& at(int index) const;
    std::string key(int index) const;
    // When it was last claimed; none when never (or when the record cannot be read).
    bool claimedAt(int index, std::int64_t& at) const;

    PrefStore& prefs_;
    const RewardClock& clock_;
    StepScope& steps_;
    std::vector<Reward> rewards_;
    std::string prefix_;
    ClaimHandler handler_;
};

}  // namespace bl
