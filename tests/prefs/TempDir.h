/*
 * Gives a test its own scratch directory on disk for as long as one object lives; copying is
 * deleted because two owners would both remove the same path.
 */
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bl::test {

// A fresh directory under the system's temp dir, removed with everything in it.
class TempDir {
  public:
    TempDir() {
        // mkdtemp replaces the six X's in place, so it gets the string's own buffer, and `pattern`
        // holds the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "bl-prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        namespace fs = std::filesystem;
        // A destructor must not throw, so both calls report into `ec`, which is ignored. Owner
        // rights come back first because entries can't be removed from a directory without write
        // permission.
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // Names of the entries, sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            result.push_back(entry.path().filename().string());
        std::sort(result.begin(), result.end());
        return result;
    }

  private:
    std::string path_;
};

}  // namespace bl::test
