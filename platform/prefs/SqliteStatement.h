#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace bl {

// One prepared statement, finalized on destruction. Calls return SQLite result codes so that the
// caller checks each of them.
class SqliteStatement {
  public:
    SqliteStatement() = default;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement() { finalize(); }

    int prepare(sqlite3* db, std::string_view sql);
    void finalize();

    // Text is bound without a copy: it must stay alive until reset().
    int bindText(int index, std::string_view text);
    int bindInt64(int index, std::int64_t value);
    int bindDouble(int index, double value);
    int bindNull(int index);

    int step();
    // Ready for the next use, bindings cleared so no pointer to the caller's text remains.
    int reset();
    // Steps a statement that yields no rows and resets it: SQLITE_OK or the first failure.
    int run();

    bool isNull(int column) const;
    std::int64_t int64(int column) const;
    double real(int column) const;
    std::string text(int column) const;

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace bl
