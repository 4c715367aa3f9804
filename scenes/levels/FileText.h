#pragma once

#include <functional>
#include <optional>
#include <string>

#include "scenes/levels/LevelJson.h"

namespace bl {

class Log;

// The shared frame of the two file loaders: reading the file, parsing the JSON, and turning
// whatever goes wrong inside into the one error line "FILE: /pointer: what was expected".
class FileText {
  public:
    static std::optional<std::string> read(const std::string& path, Log& log);
    // Runs `read` on the parsed top object; false (after the error line) when anything failed.
    static bool parse(const std::string& text, const std::string& path, Log& log,
                      const std::function<void(const LevelJson&)>& read);
};

}  // namespace bl
