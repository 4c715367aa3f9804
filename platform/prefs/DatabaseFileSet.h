#pragma once

#include <optional>
#include <string>

namespace bl {

// A database file with the files SQLite keeps next to it (-wal, -shm, -journal). They belong
// together: a stale -wal or -journal beside a fresh database would be replayed into it.
class DatabaseFileSet {
  public:
    explicit DatabaseFileSet(std::string path) : path_(std::move(path)) {}

    // True when the database file exists and holds no byte at all.
    bool isEmpty() const;

    // Renames the set to <path>.corrupt-<stamp>[-N] (with the same suffixes), the companions
    // first so that none can remain beside a new database. Returns the new database path, or
    // nothing with `error` set.
    std::optional<std::string> moveAside(const std::string& stamp, std::string& error) const;

    // The local time as YYYYmmddHHMMSS, for moveAside.
    static std::string timestampNow();

  private:
    std::string freeName(const std::string& stamp) const;

    std::string path_;
};

}  // namespace bl
