#pragma once

#include <functional>
#include <utility>

#include "platform/vehicle/OpponentDriver.h"

namespace bl::test {

// An opponent whose limit is set before every physics step, the way a game adaptation does it.
class ScheduledLimitDriver : public OpponentDriver {
  public:
    explicit ScheduledLimitDriver(std::function<float(int step)> limitAt)
        : limitAt_(std::move(limitAt)) {}
    void everyPhysicsStep() override {
        speedLimit = limitAt_(steps_++);
        drive();
    }

  private:
    std::function<float(int)> limitAt_;
    int steps_ = 0;
};

}  // namespace bl::test
