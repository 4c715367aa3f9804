/*
 * Works out from two stored numbers, the run length and the day of the last claim, which slot is
 * open today, and moves them on when it is claimed. Nothing is cached, so the answers follow the
 * store and the clock. claim() and slots() share canClaim() and nextSlot(), which keeps what is
 * shown and what is paid in agreement.
 */
#include "platform/rewards/DailyCalendar.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/StepScope.h"
#include "platform/prefs/PrefStore.h"
#include "platform/rewards/RewardClock.h"

namespace bl {

DailyCalendar::DailyCalendar(PrefStore& prefs, const RewardClock& clock, StepScope& steps,
                             std::vector<RewardEntry> days, std::string prefix)
    : prefs_(prefs),
      clock_(clock),
      steps_(steps),
      days_(std::move(days)),
      streakKey_(prefix + ".streak"),
      lastKey_(prefix + ".last") {
    if (days_.empty()) throw std::invalid_argument("a reward calendar needs at least one day");
}

// Days since 1970 fit the store's 32-bit integers for five million years.
std::optional<long long> DailyCalendar::lastDay() const {
    if (!prefs_.hasKey(lastKey_)) return std::nullopt;
    return prefs_.getInt(lastKey_);
}

// Clamped because the record may not fit this calendar: a stored 7 with 5 days reads as 5.
int DailyCalendar::streak() const {
    return std::clamp(prefs_.getInt(streakKey_), 0, static_cast<int>(days_.size()));
}

bool DailyCalendar::canClaim() const {
    const auto last = lastDay();
    return !last || clock_.day() > *last;
}

// Yesterday's claim carries the run on, unless the week is complete.
bool DailyCalendar::continues() const {
    const auto last = lastDay();
    if (!last) return false;
    // With the last claim on day 100 and a streak of 3, day 101 goes on at slot 3 and day 102
    // starts again at slot 0.
    const long long today = clock_.day();
    const bool inRun = today <= *last + 1;
    return inRun && streak() < static_cast<int>(days_.size());
}

int DailyCalendar::nextSlot() const {
    // After a full run the streak equals the number of days, one past the last index.
    if (!canClaim()) return std::min(streak(), static_cast<int>(days_.size()) - 1);
    return continues() ? streak() : 0;
}

std::vector<DailyCalendar::Slot> DailyCalendar::slots() const {
    const int claimed = canClaim() ? (continues() ? streak() : 0) : streak();
    std::vector<Slot> out(days_.size(), Slot::Later);
    for (int i = 0; i < claimed; ++i) out[static_cast<std::size_t>(i)] = Slot::Claimed;
    if (canClaim()) out[static_cast<std::size_t>(nextSlot())] = Slot::Today;
    return out;
}

std::optional<int> DailyCalendar::claim() {
    if (!canClaim()) return std::nullopt;
    StepScope::Entry step(steps_);
    // Read before the writes below: once today is stored, canClaim() turns false and nextSlot()
    // answers differently.
    const int slot = nextSlot();
    prefs_.setInt(streakKey_, slot + 1);
    prefs_.setInt(lastKey_, static_cast<int>(clock_.day()));
    if (handler_) handler_(slot);
    return slot;
}

}  // namespace bl
