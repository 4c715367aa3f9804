#include "platform/services/ServiceClockSystem.h"

#include <chrono>

#include "platform/core/Time.h"

namespace bl {

void ServiceClockSystem::render() {
    // From the running total, rounded: summed per-frame truncations would drift a frame late.
    const auto total = std::chrono::round<ServiceWorker::Duration>(
        std::chrono::duration<double>(time_.unscaledTime()));
    const auto by = total - advanced_;
    advanced_ = total;
    for (const auto& advance : clocks_) advance(by);
}

}  // namespace bl
