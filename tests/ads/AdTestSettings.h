#pragma once

#include "platform/ads/AdSettings.h"

namespace bl::test {

// Manual clock, 2 ms of latency, no auto-close: tests move time with advance().
inline AdSettings manualAdSettings() {
    AdSettings s;
    s.clock = ServiceWorker::Clock::Manual;
    s.latency = std::chrono::milliseconds(2);
    s.autoClose = std::chrono::milliseconds(0);
    return s;
}

}  // namespace bl::test
