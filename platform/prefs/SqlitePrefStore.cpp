#include "platform/prefs/SqlitePrefStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "platform/prefs/DatabaseFileSet.h"
#include "platform/prefs/PrefLogText.h"

namespace bl {

namespace {

// A second program holding the file (another game instance, a sqlite3 shell) may keep the write
// lock for a moment; waiting longer than this would stall a frame.
constexpr int kBusyTimeoutMs = 100;

constexpr std::string_view kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "i INTEGER, f REAL, s TEXT) WITHOUT ROWID";

// The type column holds the values of PrefStore::Type.
static_assert(static_cast<int>(PrefStore::Type::Int) == 1 &&
              static_cast<int>(PrefStore::Type::Float) == 2 &&
              static_cast<int>(PrefStore::Type::String) == 3);

// Writing every column replaces a value of another type.
std::string upsert(std::string_view values) {
    return "INSERT INTO prefs(key, type, i, f, s) VALUES" + std::string(values) +
           " ON CONFLICT(key) DO UPDATE SET type = excluded.type, i = excluded.i, "
           "f = excluded.f, s = excluded.s";
}

bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Failures that come from the machine rather than the file's content: never a reason to wipe.
bool isEnvironment(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_AUTH:
        case SQLITE_INTERRUPT:
        case SQLITE_PROTOCOL:
            return true;
        default:
            return false;
    }
}

// Failures where the system's errno tells more than SQLite's message.
bool fromSystem(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_FULL ||
           primary == SQLITE_READONLY || primary == SQLITE_PERM;
}

// The float's bits go to `i` so that -0.0 and NaN payloads survive (a REAL column turns -0.0
// into 0 and NaN into NULL); `f` keeps the value readable for people looking at the file.
int bindFloat(SqliteStatement& upsert, float value) {
    const int rc = upsert.bindInt64(2, std::bit_cast<std::uint32_t>(value));
    if (rc != SQLITE_OK) return rc;
    return std::isnan(value) ? upsert.bindNull(3) : upsert.bindDouble(3, value);
}

float readFloat(const SqliteStatement& row, int bitsColumn) {
    const std::int64_t bits = row.int64(bitsColumn);
    if (!row.isNull(bitsColumn) && bits >= 0 && bits <= std::numeric_limits<std::uint32_t>::max())
        return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    // A row written by hand: fall back to the readable value.
    if (row.isNull(bitsColumn + 1)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(row.real(bitsColumn + 1));
}

}  // namespace

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::open(const std::string& path, Log& log) {
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(path, log));
    Outcome outcome = store->connect();
    if (outcome == Outcome::Damaged) {
        const std::string reason = store->problem_;
        store->closeKeepingFiles();
        std::string error;
        const auto moved = DatabaseFileSet(path).moveAside(DatabaseFileSet::timestampNow(), error);
        if (!moved) {
            log.error("prefs: " + path + " is damaged (" + reason + ") and " + error);
            return nullptr;
        }
        log.error("prefs: " + path + " is damaged (" + reason + "); moved it aside to " + *moved +
                  " and starting with empty preferences");
        store.reset(new SqlitePrefStore(path, log));
        outcome = store->connect();
    }
    if (outcome != Outcome::Ready) {
        log.error("prefs: cannot open " + path + ": " + store->problem_);
        store->closeKeepingFiles();
        return nullptr;
    }
    return store;
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::openReadOnly(const std::string& path, Log& log) {
    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(path, log, true));
    if (store->connectReadOnly() != Outcome::Ready) {
        log.error("prefs: cannot read " + path + ": " + store->problem_);
        store->closeKeepingFiles();
        return nullptr;
    }
    return store;
}

SqlitePrefStore::SqlitePrefStore(std::string path, Log& log, bool readOnly)
    : path_(std::move(path)), log_(log), wrongTypes_(&log), readOnly_(readOnly) {}

SqlitePrefStore::~SqlitePrefStore() {
    close();
}

int SqlitePrefStore::getInt(const std::string& key, int def) const {
    return cache_.get(key, def, &wrongTypes_);
}

float SqlitePrefStore::getFloat(const std::string& key, float def) const {
    return cache_.get(key, def, &wrongTypes_);
}

std::string SqlitePrefStore::getString(const std::string& key, const std::string& def) const {
    return cache_.get(key, def, &wrongTypes_);
}

PrefStore::Type SqlitePrefStore::typeOf(const std::string& key) const {
    return cache_.typeOf(key);
}

void SqlitePrefStore::setInt(const std::string& key, int value) {
    if (unchanged(key, value)) return;
    if (save(key, upsertInt_, upsertInt_.bindInt64(2, value))) cache_.put(key, value);
}

void SqlitePrefStore::setFloat(const std::string& key, float value) {
    if (unchanged(key, value)) return;
    if (save(key, upsertFloat_, bindFloat(upsertFloat_, value))) cache_.put(key, value);
}

void SqlitePrefStore::setString(const std::string& key, const std::string& value) {
    if (unchanged(key, value)) return;
    if (save(key, upsertString_, upsertString_.bindText(2, value))) cache_.put(key, value);
}

void SqlitePrefStore::checkpoint() {
    if (readOnly_) return;  // nothing of ours to move into the file
    // A checkpoint cannot run inside the step's open transaction.
    if (inTransaction_) {
        checkpointDue_ = true;
        return;
    }
    runCheckpoint(SQLITE_CHECKPOINT_TRUNCATE);
}

std::int64_t SqlitePrefStore::fileChanges() const {
    return sqlite3_total_changes64(db_);
}

template <class T>
bool SqlitePrefStore::unchanged(const std::string& key, const T& value) {
    if (!cache_.holds(key, value)) return false;
    lastWriteOk_ = true;  // the file already holds exactly this value
    return true;
}

SqlitePrefStore::Outcome SqlitePrefStore::connect() {
    if (DatabaseFileSet(path_).isEmpty()) return damaged("the file is empty");
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (const int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr); rc != SQLITE_OK)
        return failed(rc, "open");
    if (const int rc = sqlite3_extended_result_codes(db_, 1); rc != SQLITE_OK)
        return failed(rc, "extended result codes");
    if (const int rc = sqlite3_busy_timeout(db_, kBusyTimeoutMs); rc != SQLITE_OK)
        return failed(rc, "busy timeout");
    for (auto step : {&SqlitePrefStore::checkIntegrity, &SqlitePrefStore::checkWritable,
                      &SqlitePrefStore::configure, &SqlitePrefStore::prepareStatements,
                      &SqlitePrefStore::load}) {
        if (const Outcome outcome = (this->*step)(); outcome != Outcome::Ready) return outcome;
    }
    return Outcome::Ready;
}

// immutable=1: no lock, no -shm, nothing created; the path is escaped for the URI.
SqlitePrefStore::Outcome SqlitePrefStore::connectReadOnly() {
    if (DatabaseFileSet(path_).isEmpty()) return damaged("the file is empty");
    std::string uri = "file:";
    for (const char c : path_) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += {'%', kHex[(c >> 4) & 0xf], kHex[c & 0xf]};
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    if (const int rc = sqlite3_open_v2(uri.c_str(), &db_, flags, nullptr); rc != SQLITE_OK)
        return failed(rc, "open");
    if (const int rc = sqlite3_extended_result_codes(db_, 1); rc != SQLITE_OK)
        return failed(rc, "extended result codes");
    for (auto step : {&SqlitePrefStore::checkIntegrity, &SqlitePrefStore::prepareStatements,
                      &SqlitePrefStore::load}) {
        if (const Outcome outcome = (this->*step)(); outcome != Outcome::Ready) return outcome;
    }
    return Outcome::Ready;
}

SqlitePrefStore::Outcome SqlitePrefStore::checkIntegrity() {
    std::string answer;
    if (const int rc = queryText("PRAGMA quick_check", answer); rc != SQLITE_OK) {
        problem_ = "quick_check: " + describe(rc);
        // Anything but the machine failing means SQLite could not read the file's structure.
        return isEnvironment(rc) ? Outcome::Unavailable : Outcome::Damaged;
    }
    return answer == "ok" ? Outcome::Ready : damaged("quick_check: " + answer);
}

// SQLite falls back to read-only when it cannot write the file. If the system would let us write,
// the header itself claims a file format this SQLite cannot write: a damaged header.
SqlitePrefStore::Outcome SqlitePrefStore::checkWritable() {
    if (sqlite3_db_readonly(db_, "main") != 1) return Outcome::Ready;
    if (access(path_.c_str(), W_OK) == 0) return damaged("its header claims an unknown format");
    problem_ = "the file is read-only";
    return Outcome::Unavailable;
}

SqlitePrefStore::Outcome SqlitePrefStore::configure() {
    std::string answer;
    if (const int rc = queryText("PRAGMA journal_mode=WAL", answer); rc != SQLITE_OK)
        return failed(rc, "journal_mode");
    if (answer != "wal")
        log_.error("prefs: " + path_ + " runs in journal mode \"" + answer + "\" instead of wal");
    // NORMAL: with WAL a process crash loses no commit; only a power loss may lose the last ones.
    for (const char* pragma : {"PRAGMA synchronous=NORMAL", "PRAGMA journal_size_limit=524288",
                               "PRAGMA wal_autocheckpoint=0"}) {
        if (const int rc = queryText(pragma, answer); rc != SQLITE_OK) return failed(rc, pragma);
    }
    if (const int rc = queryText("PRAGMA page_size", answer); rc != SQLITE_OK)
        return failed(rc, "page_size");
    walFrameLimit_ = static_cast<int>(kWalCheckpointBytes / std::max(1, std::atoi(answer.c_str())));
    walCheckpointAt_ = walFrameLimit_;
    sqlite3_wal_hook(db_, &SqlitePrefStore::onWalCommit, this);
    if (const int rc = queryText(kCreateTable, answer); rc != SQLITE_OK)
        return failed(rc, "create table");
    return Outcome::Ready;
}

SqlitePrefStore::Outcome SqlitePrefStore::prepareStatements() {
    const std::pair<SqliteStatement*, std::string> statements[] = {
        {&upsertInt_, upsert("(?1, 1, ?2, NULL, NULL)")},
        {&upsertFloat_, upsert("(?1, 2, ?2, ?3, NULL)")},
        {&upsertString_, upsert("(?1, 3, NULL, NULL, ?2)")},
        {&selectKey_, "SELECT type, i, f, s FROM prefs WHERE key = ?1"},
        // IMMEDIATE: a file locked by another program fails the step's first write, not its end.
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const auto& [statement, sql] : statements) {
        if (const int rc = statement->prepare(db_, sql); rc != SQLITE_OK)
            return failed(rc, "prepare");
    }
    return Outcome::Ready;
}

SqlitePrefStore::Outcome SqlitePrefStore::load() {
    SqliteStatement rows;
    int rc = rows.prepare(db_, "SELECT key, type, i, f, s FROM prefs");
    if (rc != SQLITE_OK) return failed(rc, "read");
    std::vector<std::string> unreadable;
    while ((rc = rows.step()) == SQLITE_ROW) {
        PrefTable::Value value;
        if (readRow(rows, 1, value)) {
            cache_.put(rows.text(0), std::move(value));
        } else {
            unreadable.push_back(rows.text(0));
        }
    }
    if (rc != SQLITE_DONE) return failed(rc, "read");
    // Such a row is replaced by the next write of its key; until then its key reads as absent.
    if (!unreadable.empty())
        log_.error("prefs: ignored " + std::to_string(unreadable.size()) +
                   " unreadable entries in " + path_ + ": " + PrefLogText::keys(unreadable));
    return Outcome::Ready;
}

SqlitePrefStore::Outcome SqlitePrefStore::failed(int rc, std::string_view step) {
    problem_ = std::string(step) + ": " + describe(rc);
    return isDamage(rc) ? Outcome::Damaged : Outcome::Unavailable;
}

SqlitePrefStore::Outcome SqlitePrefStore::damaged(std::string reason) {
    problem_ = std::move(reason);
    return Outcome::Damaged;
}

// Runs one statement; `answer` gets the first column of its first row, or "" without rows.
int SqlitePrefStore::queryText(std::string_view sql, std::string& answer) {
    SqliteStatement statement;
    int rc = statement.prepare(db_, sql);
    if (rc != SQLITE_OK) return rc;
    rc = statement.step();
    answer = rc == SQLITE_ROW ? statement.text(0) : std::string();
    const int reset_rc = statement.reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
    return reset_rc;
}

// The value is bound already (bindRc is its result); binds the key and commits, or inside a step
// writes it into the step's transaction.
bool SqlitePrefStore::save(const std::string& key, SqliteStatement& upsert, int bindRc) {
    const bool inStep = steps_ && steps_->inside();
    if (inStep && stepFailed_) {
        refuseInFailedStep(key, upsert);
        return false;
    }
    int rc = bindRc == SQLITE_OK ? upsert.bindText(1, key) : bindRc;
    if (rc == SQLITE_OK && inStep) rc = joinStep();
    if (rc == SQLITE_OK) {
        rc = upsert.run();
    } else {
        upsert.reset();  // only clears the bindings here; the earlier failure is what counts
    }
    lastWriteOk_ = rc == SQLITE_OK;
    if (lastWriteOk_) {
        if (inStep) {
            stepKeys_.push_back(key);
        } else {
            boundWal();
        }
        return true;
    }
    log_.error("prefs: could not save " + PrefLogText::key(key) + " to " + path_ + ": " +
               describe(rc));
    if (inStep) failStep();
    reloadKey(key);
    return false;
}

// The step's first write joins the scope (to hear of its end) and begins its transaction.
int SqlitePrefStore::joinStep() {
    if (!joined_) {
        steps_->join(*this);
        joined_ = true;
    }
    if (inTransaction_) return SQLITE_OK;
    const int rc = begin_.run();
    inTransaction_ = rc == SQLITE_OK;
    return rc;
}

// A step lands whole or not at all: after one of its writes failed, the rest are not written.
void SqlitePrefStore::refuseInFailedStep(const std::string& key, SqliteStatement& upsert) {
    upsert.reset();
    lastWriteOk_ = false;
    log_.error("prefs: could not save " + PrefLogText::key(key) + " to " + path_ +
               ": an earlier write of the same step failed");
}

// Undoes the step's writes so far, in the file and in the cache.
void SqlitePrefStore::failStep() {
    stepFailed_ = true;
    rollBack();
    for (const std::string& key : stepKeys_) reloadKey(key);
    stepKeys_.clear();
}

void SqlitePrefStore::stepEnded() {
    joined_ = false;
    if (inTransaction_) commitStep();
    stepFailed_ = false;
    stepKeys_.clear();
    if (!checkpointDue_) return;
    checkpointDue_ = false;
    runCheckpoint(SQLITE_CHECKPOINT_TRUNCATE);
}

void SqlitePrefStore::commitStep() {
    const int rc = commit_.run();
    if (rc == SQLITE_OK) {
        inTransaction_ = false;
        boundWal();
        return;
    }
    lastWriteOk_ = false;
    log_.error("prefs: could not save " + PrefLogText::keys(stepKeys_) + " to " + path_ + ": " +
               describe(rc));
    rollBack();
    for (const std::string& key : stepKeys_) reloadKey(key);
}

// Some failures end the transaction by themselves (a full disk, an I/O error); others leave it
// open, and it must not stay so.
void SqlitePrefStore::rollBack() {
    inTransaction_ = false;
    if (sqlite3_get_autocommit(db_) != 0) return;
    if (const int rc = rollback_.run(); rc != SQLITE_OK)
        log_.error("prefs: could not roll back a step in " + path_ + ": " + describe(rc));
}

// A store closed inside a step keeps what the step wrote so far.
void SqlitePrefStore::leaveSteps() {
    if (!joined_) return;
    steps_->forget(*this);
    joined_ = false;
    if (inTransaction_) commitStep();
}

// After a failed write the cache takes what the file holds for the key. A failed commit is rolled
// back, so when even this read fails the cache still matches the file.
void SqlitePrefStore::reloadKey(const std::string& key) {
    int rc = selectKey_.bindText(1, key);
    if (rc == SQLITE_OK) rc = selectKey_.step();
    PrefTable::Value value;
    if (rc == SQLITE_ROW && readRow(selectKey_, 0, value)) {
        cache_.put(key, std::move(value));
    } else if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
        cache_.erase(key);
    }
    selectKey_.reset();  // its result repeats the step's, handled above
}

// Columns from firstColumn on: type, i, f, s. False for a row this code did not write.
bool SqlitePrefStore::readRow(const SqliteStatement& row, int firstColumn,
                              PrefTable::Value& value) const {
    const int i = firstColumn + 1, s = firstColumn + 3;
    switch (row.int64(firstColumn)) {
        case 1: {
            const std::int64_t number = row.int64(i);
            if (row.isNull(i) || number < std::numeric_limits<int>::min() ||
                number > std::numeric_limits<int>::max())
                return false;
            value = static_cast<int>(number);
            return true;
        }
        case 2:
            value = readFloat(row, i);
            return true;
        case 3:
            if (row.isNull(s)) return false;
            value = row.text(s);
            return true;
        default:
            return false;
    }
}

void SqlitePrefStore::boundWal() {
    if (walFrames_ < walCheckpointAt_) return;
    runCheckpoint(SQLITE_CHECKPOINT_PASSIVE);
    // Frames a reader still needs stay; try again once as many more have been written.
    walCheckpointAt_ = walFrames_ + walFrameLimit_;
}

void SqlitePrefStore::runCheckpoint(int mode) {
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, mode, nullptr, nullptr);
    // Busy: another program reads the file; the next calm moment tries again.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY)
        log_.error("prefs: checkpoint of " + path_ + " failed: " + describe(rc));
}

int SqlitePrefStore::onWalCommit(void* self, sqlite3*, const char*, int frames) {
    auto& store = *static_cast<SqlitePrefStore*>(self);
    store.walFrames_ = frames;
    if (frames < store.walFrameLimit_) store.walCheckpointAt_ = store.walFrameLimit_;
    return SQLITE_OK;
}

void SqlitePrefStore::close() {
    if (!db_) return;
    leaveSteps();
    if (readOnly_) return closeKeepingFiles();
    runCheckpoint(SQLITE_CHECKPOINT_TRUNCATE);
    closeHandle();
}

// Without the checkpoint that closing runs otherwise, so a damaged or unusable file and its WAL
// stay exactly as they were.
void SqlitePrefStore::closeKeepingFiles() {
    if (!db_) return;
    if (const int rc = sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        rc != SQLITE_OK)
        log_.error("prefs: closing " + path_ + " may checkpoint it: " + describe(rc));
    closeHandle();
}

void SqlitePrefStore::closeHandle() {
    finalizeStatements();
    if (const int rc = sqlite3_close(db_); rc != SQLITE_OK)
        log_.error("prefs: closing " + path_ + " failed: " + describe(rc));
    db_ = nullptr;
}

void SqlitePrefStore::finalizeStatements() {
    for (SqliteStatement* statement :
         {&upsertInt_, &upsertFloat_, &upsertString_, &selectKey_, &begin_, &commit_, &rollback_})
        statement->finalize();
}

std::string SqlitePrefStore::describe(int rc) const {
    std::string text = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    text += " (code " + std::to_string(rc);
    if (db_ && fromSystem(rc) && sqlite3_system_errno(db_) != 0)
        text += ", " + std::generic_category().message(sqlite3_system_errno(db_));
    return text + ")";
}

}  // namespace bl
