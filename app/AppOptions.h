#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bl {

// The command line of `busline`.
struct AppOptions {
    bool headless = false;
    bool verbose = false;  // every log line on the terminal, not only warnings and errors
    std::string dataDir;
    std::string script;
    int fps = 60;
    std::uint32_t seed = 1;
    int startScene = 0;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool windowGiven = false;  // --window was on the command line: it wins over the saved size
    std::string adSettings;    // how the local ad network behaves, e.g. "latency=50 fill=0.5"
    std::string levelsDir;     // level files read instead of the shipped ones (empty: shipped)

    // Parses argv; on --help or an error prints and returns the exit code in `exitCode`.
    static std::optional<AppOptions> parse(int argc, char** argv, int& exitCode);
    static std::string defaultDataDir();
    // Reads "WxH" strictly (two whole numbers within the window limits, nothing else); false with
    // the reason when the text is not that.
    bool setWindowSize(const std::string& text, std::string& why);
};

}  // namespace bl
