#pragma once

#include <functional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/services/ServiceWorker.h"

namespace bl {

class Time;

// Headless runs: moves the manual clocks of the service stand-ins on by each frame's unscaled
// duration, at the end of the frame, so that what fell due is in the main-thread queue when the
// next frame starts draining it. The same inputs then give the same run, reports included.
class ServiceClockSystem : public EngineSystem {
  public:
    using Advance = std::function<void(ServiceWorker::Duration by)>;

    // The services must outlive the engine's last frame.
    ServiceClockSystem(const Time& time, std::vector<Advance> clocks)
        : time_(time), clocks_(std::move(clocks)) {}

    // The last call of every frame, with or without a window.
    void render() override;

  private:
    const Time& time_;
    std::vector<Advance> clocks_;
    ServiceWorker::Duration advanced_{0};
};

}  // namespace bl
