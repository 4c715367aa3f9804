#pragma once

#include <cstdint>

namespace bl {

// The time the reward calendar and timers go by, in whole seconds since 1970 (UTC). Days begin
// at local midnight. The game uses the wall clock; tests set a manual one. `shift` moves the
// clock the way a player changing the device's clock would (the automation command uses it).
class RewardClock {
  public:
    static constexpr std::int64_t kDay = 86400;

    virtual ~RewardClock() = default;
    std::int64_t now() const { return source() + shift_; }
    // The local calendar day of `now()`, counted from 1970-01-01.
    std::int64_t day() const;
    // Seconds from now to the next local midnight.
    std::int64_t secondsToNextDay() const;
    void shift(std::int64_t seconds) { shift_ += seconds; }

  protected:
    virtual std::int64_t source() const = 0;
    // Local time minus UTC at `t`, in seconds.
    virtual std::int64_t utcOffset(std::int64_t t) const = 0;

  private:
    std::int64_t shift_ = 0;
};

}  // namespace bl
