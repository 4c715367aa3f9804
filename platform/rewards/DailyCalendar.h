#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rewards/RewardEntry.h"

namespace bl {

class PrefStore;
class RewardClock;
class StepScope;

// A calendar of one reward per day (seven by default). Each local day may claim the next slot;
// a missed day, or a finished week, starts again at the first. The claim record ("PREFIX.streak",
// slots claimed in this run, and "PREFIX.last", the day of the last claim) lives in the store; a
// clock set back before the last claim's day claims nothing until that day has passed.
class DailyCalendar {
  public:
    enum class Slot { Claimed, Today, Later };
    using ClaimHandler = std::function<void(int day)>;

    static constexpr const char* kPrefix = "svc.rewards.daily";

    DailyCalendar(PrefStore& prefs, const RewardClock& clock, StepScope& steps,
                  std::vector<RewardEntry> days, std::string prefix = kPrefix);

    const std::vector<RewardEntry>& days() const { return days_; }
    bool canClaim() const;
    // The slot a claim now would take, or the next one to come.
    int nextSlot() const;
    std::vector<Slot> slots() const;
    // Records today's claim and tells the handler, as one step: what the handler saves lands
    // together with the record, or neither does. Nothing when there is nothing to claim.
    std::optional<int> claim();
    void setClaimHandler(ClaimHandler handler) { handler_ = std::move(handler); }

  private:
    std::optional<long long> lastDay() const;
    bool continues() const;
    int streak() const;

    PrefStore& prefs_;
    const RewardClock& clock_;
    StepScope& steps_;
    std::vector<RewardEntry> days_;
    std::string streakKey_, lastKey_;
    ClaimHandler handler_;
};

}  // namespace bl
