/*
 * Turns argv into an AppOptions value, or into an exit code when the process should stop at once.
 * Parsing starts from the struct's defaults plus a data directory taken from the environment, and
 * CLI11 writes straight into the fields. The window size goes another way: it is held as text and
 * checked after the parse, with a failure sent down the same path as CLI11's own errors.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <stdexcept>

#include "app/NumberArgument.h"

namespace bl {

// An empty variable counts as unset. With XDG_DATA_HOME=/data the result is /data/busline; with
// only HOME=/home/me it is /home/me/.local/share/busline; with neither it is a path relative to
// the working directory.
std::string AppOptions::defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/busline";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/busline";
    return "busline-data";
}

std::optional<AppOptions> AppOptions::parse(int argc, char** argv, int& exitCode) {
    AppOptions o;
    // Must come before the options are added: capture_default_str copies the value of that moment
    // for the help text.
    o.dataDir = defaultDataDir();
    std::string window;
    CLI::App app{"Busline: drive a bus through route, parking, school and race levels."};
    app.set_version_flag("--version", "busline " BUSLINE_VERSION, "Print the version and exit");
    app.add_flag("--headless", o.headless,
                 "Run without window or audio device at a fixed frame rate");
    app.add_option("--data-dir", o.dataDir,
                   "Where saves (prefs.sqlite3) and logs (busline.log) live")
        ->capture_default_str();
    app.add_flag("--verbose", o.verbose,
                 "Print every log line on the terminal, not only warnings and errors");
    app.add_option("--script", o.script, "Run an automation script (one command a line)")
        ->check(CLI::ExistingFile);
    app.add_option("--fps", o.fps, "Headless frame rate")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("--seed", o.seed, "Seed of the random source")->capture_default_str();
    app.add_option("--scene", o.startScene, "Start at this scene build index (development)")
        ->capture_default_str();
    app.add_option("--levels", o.levelsDir,
                   "Read level files from DIR/<route|parking|school|race>/NN.json (and "
                   "DIR/environments/N.json when present) instead of the shipped ones")
        ->check(CLI::ExistingDirectory);
    app.add_option("--window", window, "Window size WxH (default 1280x720)");
    app.add_option("--ad-settings", o.adSettings,
                   "Local ad network behaviour: latency=MS fill=0..1 auto-close=MS fail-load=KIND "
                   "fail-show=KIND");
    try {
        app.parse(argc, argv);
        std::string why;
        if (!window.empty() && !o.setWindowSize(window, why))
            throw CLI::ValidationError("--window", why);
        o.windowGiven = !window.empty();
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive here too, since CLI11 throws them as ParseError; exit
        // prints their text and gives 0, and a non-zero code for real errors.
        exitCode = app.exit(e);
        return std::nullopt;
    }
    return o;
}

bool AppOptions::setWindowSize(const std::string& text, std::string& why) {
    constexpr long long kLargest = 16384;
    const auto x = text.find('x');
    try {
        if (x == std::string::npos) throw std::invalid_argument("no 'x' between width and height");
        const auto width = NumberArgument::whole(text.substr(0, x), 160, kLargest);
        const auto height = NumberArgument::whole(text.substr(x + 1), 90, kLargest);
        // Stored only once both numbers have passed, so a bad text leaves the old size whole.
        windowWidth = static_cast<int>(width);
        windowHeight = static_cast<int>(height);
        return true;
    } catch (const std::invalid_argument& e) {
        const std::string largest = std::to_string(kLargest);
        why = "expected WxH from 160x90 to " + largest + "x" + largest + ", e.g. 1280x720, not '" +
              text + "': " + e.what();
        return false;
    }
}

}  // namespace bl
