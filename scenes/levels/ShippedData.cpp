/*
 * Finds the data folder for the running program. `ofThisProgram` resolves the executable's path
 * and `locate` tries the candidates in order, taking a folder as real when it contains
 * "environments".
 */
#include "scenes/levels/ShippedData.h"

#include <algorithm>
#include <system_error>

namespace bl {

namespace fs = std::filesystem;

// A failed lookup counts as "no" instead of throwing.
bool ShippedData::hasEnvironments(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "environments", ec);
}

// Compares whole path elements, so "/a/bc" is not inside "/a/b".
bool ShippedData::isInside(const fs::path& path, const fs::path& dir) {
    const fs::path p = path.lexically_normal();
    const fs::path d = dir.lexically_normal();
    auto [pe, de] = std::mismatch(p.begin(), p.end(), d.begin(), d.end());
    // A trailing separator leaves one empty element on the folder's side.
    return de == d.end() || (std::next(de) == d.end() && de->empty());
}

fs::path ShippedData::locate(const fs::path& exe, const fs::path& buildDir,
                             const fs::path& sourceDir) {
    const fs::path bin = exe.parent_path();
    const fs::path installed = bin.parent_path() / "share" / "busline";
    if (hasEnvironments(installed)) return installed;
    // Looks beside the executable first, then up to three folders higher.
    fs::path dir = bin;
    for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path())
        if (hasEnvironments(dir / "data")) return dir / "data";
    if (!buildDir.empty() && isInside(exe, buildDir)) return sourceDir / "data";
    return installed;
}

fs::path ShippedData::ofThisProgram() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const fs::path source(BUSLINE_SOURCE_DIR);
    if (ec) return source / "data";
    // The executable's path has its links resolved, so the build folder needs the same for the
    // comparison to match. If that fails the path is empty, and `locate` skips the build check.
    return locate(exe, fs::weakly_canonical(BUSLINE_BINARY_DIR, ec), source);
}

}  // namespace bl
