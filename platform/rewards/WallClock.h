#pragma once

#include "platform/rewards/RewardClock.h"

namespace bl {

// The machine's clock and time zone.
class WallClock : public RewardClock {
  protected:
    std::int64_t source() const override;
    std::int64_t utcOffset(std::int64_t t) const override;
};

}  // namespace bl
