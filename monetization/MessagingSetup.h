#pragma once

#include <optional>

#include "platform/analytics/AnalyticsApp.h"
#include "platform/analytics/DependencyStatus.h"
#include "platform/core/Behaviour.h"

namespace bl {

// Checks the analytics service's dependencies and, when they are there, listens for the push
// messaging token and messages.
class MessagingSetup : public Behaviour {
  public:
    std::optional<AnalyticsApp> app;

    void onFirstFrame() override;
    void onDestroy() override;

  private:
    void dependenciesChecked(DependencyStatus status);
    std::uint64_t tokenHandler_ = 0;
    std::uint64_t messageHandler_ = 0;
};

}  // namespace bl
