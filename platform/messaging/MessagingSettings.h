#pragma once

#include <chrono>

#include "platform/services/ServiceWorker.h"

namespace bl {

struct MessagingSettings {
    ServiceWorker::Clock clock = ServiceWorker::Clock::Real;
    std::chrono::milliseconds latency{100};  // before each token and message report
};

}  // namespace bl
