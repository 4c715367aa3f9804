#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace bl {

std::string AppOptions::defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/busline";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/busline";
    return "busline-data";
}

std::optional<AppOptions> AppOptions::parse(int argc, char** argv, int& exitCode) {
    AppOptions o;
    o.dataDir = defaultDataDir();
    std::string window;
    CLI::App app{"Busline: drive a bus through route, parking, school and race levels."};
    app.add_flag("--headless", o.headless,
                 "Run without window or audio device at a fixed frame rate");
    app.add_option("--data-dir", o.dataDir,
                   "Where saves (prefs.sqlite3) and logs (busline.log) live")
        ->capture_default_str();
    app.add_option("--script", o.script, "Run an automation script (one command a line)");
    app.add_option("--fps", o.fps, "Headless frame rate")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("--seed", o.seed, "Seed of the random source")->capture_default_str();
    app.add_option("--scene", o.startScene, "Start at this scene build index (development)")
        ->capture_default_str();
    app.add_option("--window", window, "Window size WxH (default 1280x720)");
    app.add_option("--ad-settings", o.adSettings,
                   "Local ad network behaviour: latency=MS fill=0..1 auto-close=MS fail-load=KIND "
                   "fail-show=KIND");
    try {
        app.parse(argc, argv);
        if (!window.empty()) {
            const auto x = window.find('x');
            if (x == std::string::npos)
                throw CLI::ValidationError("--window", "expected WxH, e.g. 1280x720");
            o.windowWidth = std::stoi(window.substr(0, x));
            o.windowHeight = std::stoi(window.substr(x + 1));
            if (o.windowWidth < 160 || o.windowHeight < 90)
                throw CLI::ValidationError("--window", "at least 160x90");
        }
    } catch (const CLI::ParseError& e) {
        exitCode = app.exit(e);
        return std::nullopt;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "--window: %s\n", e.what());
        exitCode = 2;
        return std::nullopt;
    }
    return o;
}

}  // namespace bl
