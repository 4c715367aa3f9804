#pragma once

#include "platform/core/Behaviour.h"

namespace bl {

// Raises a test error for crash reporting on its first frame and then every 61 frames.
class CrashReportTester : public Behaviour {
  public:
    int updatesBeforeException = 0;

    void onFirstFrame() override;
    void everyFrame() override;
};

}  // namespace bl
