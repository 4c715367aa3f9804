#pragma once

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/prefs/SqlitePrefStore.h"
#include "tests/prefs/RawDb.h"

namespace bl::test {

// A way for the store's writes to fail: `begin` sets it up, `end` takes it away again.
struct WriteFailure {
    const char* name;
    std::function<void(SqlitePrefStore&, RawDb&)> begin;
    std::function<void(RawDb&)> end;

    static void limitFileSize(rlim_t size) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = size;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    // Another program holding the write lock, and a full disk (a file size limit).
    static std::vector<WriteFailure> all() {
        rlimit original{};
        getrlimit(RLIMIT_FSIZE, &original);
        return {
            {"another program holds the write lock",
             [](SqlitePrefStore&, RawDb& raw) {
                 ASSERT_EQ(raw.exec("BEGIN IMMEDIATE"), SQLITE_OK);
             },
             [](RawDb& raw) { raw.exec("ROLLBACK"); }},
            {"the disk is full",
             [](SqlitePrefStore& store, RawDb&) {
                 store.checkpoint();  // the WAL starts again from zero bytes
                 signal(SIGXFSZ, SIG_IGN);
                 limitFileSize(256 * 1024);
             },
             [limit = original.rlim_cur](RawDb&) {
                 limitFileSize(limit);
                 signal(SIGXFSZ, SIG_DFL);
             }},
        };
    }
};

}  // namespace bl::test
