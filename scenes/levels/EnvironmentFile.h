#pragma once

#include <optional>
#include <string>

#include "scenes/levels/EnvironmentData.h"

namespace bl {

class Log;

// Reads an environment file; errors as `LevelFile` reports them, one line, empty result.
class EnvironmentFile {
  public:
    static std::optional<EnvironmentData> load(const std::string& path, Log& log);
    static std::optional<EnvironmentData> parse(const std::string& text, const std::string& path,
                                                Log& log);
};

}  // namespace bl
