#pragma once

#include <string>

namespace bl {

// The service's default application object, a plain description.
struct AnalyticsApp {
    std::string name;
    std::string eventLogPath;
};

}  // namespace bl
