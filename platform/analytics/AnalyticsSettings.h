/*
 * Configures the analytics service: the clock its worker runs on, and the delay and fixed answer
 * of the dependency check.
 */
#pragma once

#include <chrono>

#include "platform/analytics/DependencyStatus.h"
#include "platform/services/ServiceWorker.h"

namespace bl {

struct AnalyticsSettings {
    ServiceWorker::Clock clock = ServiceWorker::Clock::Real;
    std::chrono::milliseconds latency{100};  // before the dependency check reports
    DependencyStatus dependencyStatus = DependencyStatus::Available;
};

}  // namespace bl
