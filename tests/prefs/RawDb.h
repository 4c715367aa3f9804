#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace bl::test {

// A second, plain connection to a store's file: looks at it from outside, or holds its locks.
class RawDb {
  public:
    explicit RawDb(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + path);
        }
    }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;
    ~RawDb() { sqlite3_close(db_); }

    // The first column of the first row, or the error message.
    std::string text(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string answer;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return std::string("error: ") + sqlite3_errmsg(db_);
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto* value = sqlite3_column_text(stmt, 0);
            answer = value ? reinterpret_cast<const char*>(value) : "";
        } else if (rc != SQLITE_DONE) {
            answer = std::string("error: ") + sqlite3_errmsg(db_);
        }
        sqlite3_finalize(stmt);
        return answer;
    }

    int exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace bl::test
