/*
 * Gets a SQLite database out of the way along with its companion files, so that a new one can
 * start at the same path. moveAside asks freeName for an unused target, then renames whichever
 * files of the set exist. The object holds only the path, so each call looks at the disk afresh.
 */
#include "platform/prefs/DatabaseFileSet.h"

#include <array>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace bl {

namespace fs = std::filesystem;

namespace {

// The main file comes last: see moveAside.
constexpr std::array<const char*, 4> kSuffixes = {"-wal", "-shm", "-journal", ""};

bool exists(const std::string& path) {
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling symlink still counts as existing.
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

}  // namespace

bool DatabaseFileSet::isEmpty() const {
    std::error_code ec;
    return fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec;
}

std::optional<std::string> DatabaseFileSet::moveAside(const std::string& stamp,
                                                      std::string& error) const {
    const std::string target = freeName(stamp);
    for (const char* suffix : kSuffixes) {
        const std::string from = path_ + suffix;
        if (!exists(from)) continue;
        std::error_code ec;
        fs::rename(from, target + suffix, ec);
        if (ec) {
            error = "cannot rename " + from + ": " + ec.message();
            return std::nullopt;
        }
    }
    return target;
}

std::string DatabaseFileSet::freeName(const std::string& stamp) const {
    const std::string base = path_ + ".corrupt-" + stamp;
    for (int n = 0;; ++n) {
        const std::string name = n == 0 ? base : base + "-" + std::to_string(n);
        bool taken = false;
        // A leftover companion alone also blocks a name, since rename would replace it on POSIX
        // systems.
        for (const char* suffix : kSuffixes) taken = taken || exists(name + suffix);
        if (!taken) return name;
    }
}

std::string DatabaseFileSet::timestampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Fourteen digits and the terminating null fit.
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

}  // namespace bl
