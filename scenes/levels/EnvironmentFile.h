#pragma once

#include <optional>
#include <string>

#include "scenes/levels/EnvironmentSpec.h"

namespace bl {

class Log;

// Reads an environment file; errors as `LevelFile` reports them, one line, empty result.
class EnvironmentFile {
  public:
    static std::optional<EnvironmentSpec> load(const std::string& path, Log& log);
    static std::optional<EnvironmentSpec> parse(const std::string& text, const std::string& path,
                                                Log& log);
};

}  // namespace bl
