/*
 * Turns a mode and a level number into file paths and loads a level together with the environment
 * it plays in. Paths are built from `levelsDir_` at each call, so a new folder counts from the
 * next call on. loadLevel checks the numbers and the file, loads the environment first and hands
 * it to LevelFile, which checks the level against it. Failures go to the log and come back as an
 * empty optional.
 */
#include "scenes/levels/LevelCatalog.h"

#include <array>
#include <cstdio>
#include <system_error>

#include "platform/core/Engine.h"
#include "scenes/levels/EnvironmentFile.h"
#include "scenes/levels/LevelFile.h"
#include "scenes/levels/ShippedData.h"
#include "shell/LevelEnvironments.h"

namespace bl {

namespace fs = std::filesystem;

namespace {

// The error_code overload does not throw: a missing or unreadable folder just counts as no folder.
bool isDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

std::string twoDigits(int n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

}  // namespace

LevelCatalog::LevelCatalog() : levelsDir_(shippedDataDir() / "levels") {}

LevelCatalog::LevelCatalog(fs::path levelsDir) : levelsDir_(std::move(levelsDir)) {}

LevelCatalog& LevelCatalog::install(Engine& engine) {
    if (auto* c = engine.system<LevelCatalog>()) return *c;
    return engine.addSystem(std::make_unique<LevelCatalog>());
}

void LevelCatalog::setLevelsDir(fs::path dir) {
    levelsDir_ = std::move(dir);
}

fs::path LevelCatalog::shippedDataDir() {
    return ShippedData::ofThisProgram();
}

fs::path LevelCatalog::environmentsDir() const {
    const fs::path own = levelsDir_ / "environments";
    // Chosen for the whole folder: when an own environments folder lacks a file, the shipped one
    // is not tried for it.
    return isDir(own) ? own : shippedDataDir() / "environments";
}

std::string LevelCatalog::setName(int mode) {
    static constexpr std::array<const char*, kModes> kSets{"route", "parking", "school", "race"};
    return mode >= 0 && mode < kModes ? kSets[static_cast<std::size_t>(mode)] : "";
}

int LevelCatalog::environmentOf(int mode, int level) {
    return LevelEnvironments::of(mode, level);
}

fs::path LevelCatalog::levelPath(int mode, int level) const {
    return levelsDir_ / setName(mode) / (twoDigits(level) + ".json");
}

fs::path LevelCatalog::environmentPath(int environment) const {
    return environmentsDir() / (std::to_string(environment) + ".json");
}

int LevelCatalog::levelCount(int mode) const {
    if (setName(mode).empty()) return 0;
    // Counts up to the first missing number: files 00, 01 and 03 give 2. The limit of 100 keeps to
    // two-digit names.
    int n = 0;
    std::error_code ec;
    while (n < 100 && fs::is_regular_file(levelPath(mode, n), ec)) ++n;
    return n;
}

std::optional<EnvironmentData> LevelCatalog::loadEnvironment(int environment, Log& log) const {
    if (environment < 0 || environment >= kEnvironments) {
        log.error("environment " + std::to_string(environment) +
                  " does not exist (expected 0 to 4)");
        return std::nullopt;
    }
    const fs::path path = environmentPath(environment);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        log.error(path.string() + ": no environment file");
        return std::nullopt;
    }
    auto env = EnvironmentFile::load(path.string(), log);
    // The index is the number asked for; LevelFile compares the level's own `environment` field
    // with it.
    if (env) env->index = environment;
    return env;
}

std::optional<LevelData> LevelCatalog::loadLevel(int mode, int level, Log& log) const {
    if (setName(mode).empty()) {
        log.error("mode " + std::to_string(mode) + " has no level files (expected 0 to 3)");
        return std::nullopt;
    }
    const fs::path path = levelPath(mode, level);
    std::error_code ec;
    if (level < 0 || level > 99 || !fs::is_regular_file(path, ec)) {
        log.error(path.string() + ": no level file for " + setName(mode) + " level " +
                  std::to_string(level));
        return std::nullopt;
    }
    int env = environmentOf(mode, level);
    // A level without an environment, such as route 10, is loaded with environment 0, so its file
    // must name 0 to pass LevelFile's check.
    if (env < 0) env = 0;
    const auto environment = loadEnvironment(env, log);
    // loadEnvironment has already logged the reason.
    if (!environment) return std::nullopt;
    return LevelFile::load(path.string(), *environment, log);
}

}  // namespace bl
