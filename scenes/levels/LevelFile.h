#pragma once

#include <optional>
#include <string>

#include "scenes/levels/EnvironmentSpec.h"
#include "scenes/levels/LevelSpec.h"

namespace bl {

class Log;

// Reads a level file. Anything wrong with it (not JSON, a missing field, a wrong type, an
// unknown tag, behaviour or prefab, a zone off the map) is one error line on `log` naming the
// file, the field as a JSON pointer and what was expected; the result is then empty. Never
// throws.
class LevelFile {
  public:
    static std::optional<LevelSpec> load(const std::string& path, Log& log);
    // Also checks the level against its environment (everything on its ground) and takes the
    // environment's roads in as `sharedRoads`.
    static std::optional<LevelSpec> load(const std::string& path, const EnvironmentSpec& env,
                                         Log& log);
    // The same from text already read; `path` only names it in the error line.
    static std::optional<LevelSpec> parse(const std::string& text, const std::string& path,
                                          const EnvironmentSpec* env, Log& log);
};

}  // namespace bl
