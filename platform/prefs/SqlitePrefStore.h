#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/StepScope.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/PrefTable.h"
#include "platform/prefs/SqliteStatement.h"
#include "platform/prefs/WrongTypeReport.h"

struct sqlite3;

namespace bl {

// A store on one SQLite file (WAL): a write is committed at once, or, inside a game step, together
// with the step's other writes when the step ends. Reads come from a cache that matches the file
// (and the running step's own writes). One connection, used from the main thread only. The log
// must outlive the store. Decisions and reasons: docs/prefs.md.
class SqlitePrefStore : public PrefStore, private StepScope::Member {
  public:
    // A checkpoint runs inside a write once the WAL holds this much, so that a game that never
    // reaches a calm moment still keeps the WAL bounded.
    static constexpr std::int64_t kWalCheckpointBytes = 4 * 1024 * 1024;

    // Opens or creates the file. A damaged file is moved aside (logged as an error) and the store
    // starts empty. Returns nullptr, with an error logged, only when the file cannot be used at
    // all (permissions, full disk, locked by another program); such a file is left untouched.
    static std::unique_ptr<SqlitePrefStore> open(const std::string& path, Log& log);
    // For a file `open` could not use (read-only place, full disk): its main file as it is,
    // read-only and without locks (a WAL beside it is not read). Every write fails, logged, and
    // the store keeps what the file holds. nullptr, logged, when even that cannot be read.
    static std::unique_ptr<SqlitePrefStore> openReadOnly(const std::string& path, Log& log);

    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;
    ~SqlitePrefStore() override;

    int getInt(const std::string& key, int def = 0) const override;
    float getFloat(const std::string& key, float def = 0.0f) const override;
    std::string getString(const std::string& key, const std::string& def = "") const override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    Type typeOf(const std::string& key) const override;
    // Deferred to the end of the running step, if one has writes pending.
    void checkpoint() override;

    // From now on the writes of each step of `steps` land in one transaction, begun at the step's
    // first write and committed when its outermost scope ends. `steps` must outlive the store.
    void followSteps(StepScope& steps) { steps_ = &steps; }

    // False after a write that did not reach the file (logged as an error); the store then keeps
    // what the file holds. True again after the next write that reaches it (or needs not to).
    // Inside a step, a failed commit at its end turns it false too.
    bool lastWriteOk() const { return lastWriteOk_; }

    const std::string& path() const { return path_; }
    std::size_t size() const { return cache_.size(); }
    // Rows changed in the file through this connection (sqlite3_total_changes64).
    std::int64_t fileChanges() const;

  private:
    enum class Outcome { Ready, Damaged, Unavailable };

    SqlitePrefStore(std::string path, Log& log, bool readOnly = false);

    Outcome connect();
    Outcome connectReadOnly();
    Outcome checkIntegrity();
    Outcome checkWritable();
    Outcome configure();
    Outcome prepareStatements();
    Outcome load();
    Outcome failed(int rc, std::string_view step);
    Outcome damaged(std::string reason);
    int queryText(std::string_view sql, std::string& answer);

    template <class T>
    bool unchanged(const std::string& key, const T& value);
    bool save(const std::string& key, SqliteStatement& upsert, int bindRc);
    int joinStep();
    void refuseInFailedStep(const std::string& key, SqliteStatement& upsert);
    void failStep();
    void stepEnded() override;
    void commitStep();
    void rollBack();
    void leaveSteps();
    void reloadKey(const std::string& key);
    bool readRow(const SqliteStatement& row, int firstColumn, PrefTable::Value& value) const;
    void boundWal();
    void runCheckpoint(int mode);
    void close();
    void closeKeepingFiles();
    void closeHandle();
    void finalizeStatements();
    std::string describe(int rc) const;
    static int onWalCommit(void* self, sqlite3* db, const char* name, int frames);

    std::string path_;
    Log& log_;
    sqlite3* db_ = nullptr;
    SqliteStatement upsertInt_;
    SqliteStatement upsertFloat_;
    SqliteStatement upsertString_;
    SqliteStatement selectKey_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    PrefTable cache_;
    WrongTypeReport wrongTypes_;
    std::string problem_;  // why connect() did not reach Ready
    bool lastWriteOk_ = true;
    bool readOnly_ = false;
    int walFrames_ = 0;
    int walFrameLimit_ = 0;
    int walCheckpointAt_ = 0;
    // The running step: joined at its first write; its transaction once begun; its keys so far.
    StepScope* steps_ = nullptr;
    bool joined_ = false;
    bool inTransaction_ = false;
    bool stepFailed_ = false;
    bool checkpointDue_ = false;
    std::vector<std::string> stepKeys_;
};

}  // namespace bl
