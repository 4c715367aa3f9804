#pragma once

#include <optional>
#include <string>

#include "scenes/levels/EnvironmentData.h"
#include "scenes/levels/LevelData.h"

namespace bl {

class Log;

// Reads a level file. Anything wrong with it (not JSON, a missing field, a wrong type, an
// unknown tag, behaviour or prefab, a zone off the map) is one error line on `log` naming the
// file, the field as a JSON pointer and what was expected; the result is then empty. Never
// throws.
class LevelFile {
  public:
    static std::optional<LevelData> load(const std::string& path, Log& log);
    // Also checks the level against its environment (everything on its ground) and takes the
    // environment's roads in as `sharedRoads`.
    static std::optional<LevelData> load(const std::string& path, const EnvironmentData& env,
                                         Log& log);
    // The same from text already read; `path` only names it in the error line.
    static std::optional<LevelData> parse(const std::string& text, const std::string& path,
                                          const EnvironmentData* env, Log& log);
};

}  // namespace bl
