#pragma once

#include <filesystem>

namespace bl {

// The folder of the shipped level and environment files for an executable. An installed game
// (bin/busline) has them in ../share/busline; a build tree's programs use data/ up to three
// folders above them, else the data/ of the source tree they were built from. A copy outside
// the build tree never falls back to that source tree, so a broken install says so.
class ShippedData {
  public:
    static std::filesystem::path locate(const std::filesystem::path& exe,
                                        const std::filesystem::path& buildDir,
                                        const std::filesystem::path& sourceDir);
    // For the running program (/proc/self/exe) and the tree it was built in.
    static std::filesystem::path ofThisProgram();

  private:
    static bool hasEnvironments(const std::filesystem::path& dir);
    static bool isInside(const std::filesystem::path& path, const std::filesystem::path& dir);
};

}  // namespace bl
