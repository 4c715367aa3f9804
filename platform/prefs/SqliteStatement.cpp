/*
 * Wraps one SQLite prepared statement and hands result codes straight back. It is prepared once,
 * then used in rounds: bind parameters by index (from 1), step, read columns (from 0) while a row
 * is current, then reset. A new round must start from reset, since SQLite refuses to bind on a
 * statement that is mid-step.
 */
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

namespace bl {

int SqliteStatement::prepare(sqlite3* db, std::string_view sql) {
    // Frees any earlier statement, whose handle would leak once stmt_ is overwritten.
    finalize();
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                              SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
}

void SqliteStatement::finalize() {
    sqlite3_finalize(stmt_);  // reports the last step's error again, which was already handled
    // Null turns a second finalize, such as the destructor's, into a no-op.
    stmt_ = nullptr;
}

int SqliteStatement::bindText(int index, std::string_view text) {
    return sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int SqliteStatement::bindInt64(int index, std::int64_t value) {
    return sqlite3_bind_int64(stmt_, index, value);
}

int SqliteStatement::bindDouble(int index, double value) {
    return sqlite3_bind_double(stmt_, index, value);
}

int SqliteStatement::bindNull(int index) {
    return sqlite3_bind_null(stmt_, index);
}

int SqliteStatement::step() {
    return sqlite3_step(stmt_);
}

int SqliteStatement::reset() {
    const int rc = sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    return rc;
}

int SqliteStatement::run() {
    const int stepped = step();
    const int reset_rc = reset();
    // A failed step wins over the reset code. A returned row is reported as misuse, so a SELECT
    // with a match cannot pass for success here.
    if (stepped != SQLITE_DONE) return stepped == SQLITE_ROW ? SQLITE_MISUSE : stepped;
    return reset_rc;
}

bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::int64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::real(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string SqliteStatement::text(int column) const {
    // Text first, then its size: the documented order for a value that may need converting.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int size = sqlite3_column_bytes(stmt_, column);
    // SQL NULL comes back as an empty string, so isNull() is needed to tell the two apart. Passing
    // the size keeps embedded zero bytes.
    return data ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace bl
