/*
 * Counts frames in one field and throws from the frame callback when it runs out.
 */
#include "monetization/CrashReportTester.h"

#include <stdexcept>

namespace bl {

void CrashReportTester::onFirstFrame() {
    updatesBeforeException = 0;
}

void CrashReportTester::everyFrame() {
    if (updatesBeforeException >= 1) {
        --updatesBeforeException;
        return;
    }
    // Set before the throw, since nothing after it runs; left at zero, the next frame would throw
    // too.
    updatesBeforeException = 60;
    throw std::runtime_error("test exception please ignore");
}

}  // namespace bl
