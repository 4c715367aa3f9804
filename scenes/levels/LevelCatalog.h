#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/EngineSystem.h"
#include "scenes/levels/EnvironmentData.h"
#include "scenes/levels/LevelData.h"

namespace bl {

class Engine;
class Log;

// Where the level files are: DIR/<set>/<NN>.json with set "route", "parking", "school" or
// "race" by mode 0..3 and NN the level number from 00; environments DIR/environments/<N>.json
// when that folder exists, else the shipped ones. DIR is the shipped data/levels unless the
// player named another with --levels.
class LevelCatalog : public EngineSystem {
  public:
    static constexpr int kModes = 4;
    static constexpr int kEnvironments = 5;

    // Shipped data: ../share/busline of an installed game, else data/ near the executable or of
    // the source tree (ShippedData).
    LevelCatalog();
    explicit LevelCatalog(std::filesystem::path levelsDir);

    // The engine's catalog, made with the shipped folders on first use.
    static LevelCatalog& install(Engine& engine);

    void setLevelsDir(std::filesystem::path dir);
    const std::filesystem::path& levelsDir() const { return levelsDir_; }
    std::filesystem::path environmentsDir() const;
    static std::filesystem::path shippedDataDir();

    // "route", "parking", "school", "race"; empty for any other mode.
    static std::string setName(int mode);
    // The environment a level plays in: route levels 0, 1, 3, 4, 6, 9 -> 0 and 2, 5, 7, 8 -> 1,
    // parking 2, school 3, race 4; -1 when there is none (route 10 and up, modes 4 and others).
    static int environmentOf(int mode, int level);

    // How many levels mode `mode` has: files 00, 01, ... without a gap.
    int levelCount(int mode) const;
    std::filesystem::path levelPath(int mode, int level) const;
    std::filesystem::path environmentPath(int environment) const;

    // Read and checked, or one error line and empty: also for a level or environment that has
    // no file.
    std::optional<EnvironmentData> loadEnvironment(int environment, Log& log) const;
    std::optional<LevelData> loadLevel(int mode, int level, Log& log) const;

  private:
    std::filesystem::path levelsDir_;
};

}  // namespace bl
