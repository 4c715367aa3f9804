#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ui/Font.h"

namespace bl {

class Log;

// Fonts by file name without extension ("DejaVuSans", "DejaVuSans-Bold"), loaded on first use
// from the font folder. A font that fails to load is reported once and draws nothing.
class FontLibrary {
  public:
    FontLibrary(std::string directory, Log& log) : directory_(std::move(directory)), log_(log) {}
    const Font* get(const std::string& name);

  private:
    std::string directory_;
    Log& log_;
    std::map<std::string, std::unique_ptr<Font>> fonts_;
};

}  // namespace bl
