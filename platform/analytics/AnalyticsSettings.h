#pragma once

#include <chrono>

#include "platform/services/ServiceWorker.h"
#include "platform/analytics/DependencyStatus.h"

namespace bl {

struct AnalyticsSettings {
    ServiceWorker::Clock clock = ServiceWorker::Clock::Real;
    std::chrono::milliseconds latency{100};  // before the dependency check reports
    DependencyStatus dependencyStatus = DependencyStatus::Available;
};

}  // namespace bl
