#pragma once

#include "platform/rewards/RewardClock.h"

namespace bl {

// A clock that moves only when told, in a fixed time zone; for tests.
class ManualClock : public RewardClock {
  public:
    explicit ManualClock(std::int64_t start = 0, std::int64_t utcOffset = 0)
        : now_(start), offset_(utcOffset) {}
    void set(std::int64_t seconds) { now_ = seconds; }
    void advance(std::int64_t seconds) { now_ += seconds; }

  protected:
    std::int64_t source() const override { return now_; }
    std::int64_t utcOffset(std::int64_t) const override { return offset_; }

  private:
    std::int64_t now_;
    std::int64_t offset_;
};

}  // namespace bl
