// A writer killed at random moments loses nothing it was told is saved, and leaves a sound file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/PrefKey.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/prefs/RawDb.h"
#include "tests/prefs/TempDir.h"

namespace bl {
namespace {

constexpr int kRounds = 300;
constexpr int kSlots = 16;

void saveOrDie(SqlitePrefStore& store) {
    if (!store.lastWriteOk()) _exit(3);
}

// Runs in the child until it is killed: each value is reported once all of its writes returned.
[[noreturn]] void writeForever(const std::string& path, int first, int reportFd) {
    Log log;
    auto store = SqlitePrefStore::open(path, log);
    if (!store) _exit(2);
    for (int value = first;; ++value) {
        store->setInt("counter", value);
        saveOrDie(*store);
        store->setFloat("counter.float", static_cast<float>(value));
        saveOrDie(*store);
        store->setString(PrefKey::compose("slot", value % kSlots), std::to_string(value));
        saveOrDie(*store);
        if (write(reportFd, &value, sizeof value) != sizeof value) _exit(4);
        if (value % 97 == 0) store->checkpoint();  // killed inside a checkpoint too, now and then
    }
}

std::vector<int> readReports(int fd) {
    std::vector<int> values;
    int value = 0;
    while (read(fd, &value, sizeof value) == sizeof value) values.push_back(value);
    return values;
}

// Kills mostly while writing, sometimes while the child still opens the file.
std::chrono::microseconds killDelay(std::mt19937& rng) {
    if (rng() % 8 == 0) return std::chrono::microseconds(rng() % 3000);
    return std::chrono::microseconds(3000 + rng() % 20000);
}

// Checks the file a killed writer left; `last` is the newest value ever reported. Returns the
// counter the file holds.
int expectEveryReportedValueKept(const std::string& path, const std::vector<int>& reported,
                                 int last) {
    EXPECT_EQ(test::RawDb(path).text("PRAGMA integrity_check"), "ok");
    Log log;
    auto store = SqlitePrefStore::open(path, log);
    if (!store) {
        ADD_FAILURE() << "reopen failed";
        return last;
    }
    EXPECT_EQ(log.errorCount(), 0u) << log.lines().front().text;
    const int counter = store->getInt("counter", -1);
    EXPECT_GE(counter, last);
    EXPECT_GE(store->getFloat("counter.float", -1.0f), static_cast<float>(last));
    const std::size_t checked = std::min<std::size_t>(reported.size(), kSlots);
    for (auto it = reported.end() - checked; it != reported.end(); ++it) {
        const int slot = std::stoi(store->getString(PrefKey::compose("slot", *it % kSlots), "-1"));
        EXPECT_TRUE(slot >= *it && slot <= counter && slot % kSlots == *it % kSlots)
            << "slot of " << *it << " holds " << slot;
    }
    return counter;
}

TEST(PrefsCrash, KilledWriterKeepsEveryReportedValue) {
    test::TempDir dir;
    const std::string path = dir.file("prefs.db");
    {
        Log log;
        auto store = SqlitePrefStore::open(path, log);
        ASSERT_TRUE(store);
        // Every key the checks read, so a child killed before its first report leaves a match.
        store->setInt("counter", 0);
        store->setFloat("counter.float", 0.0f);
    }
    std::mt19937 rng(20240611);
    int counter = 0;
    int lastReported = 0;
    for (int round = 0; round < kRounds && !::testing::Test::HasFailure(); ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            writeForever(path, counter + 1, fds[1]);
        }
        close(fds[1]);
        std::this_thread::sleep_for(killDelay(rng));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "round " << round << ": the writer stopped by itself with " << WEXITSTATUS(status);
        const std::vector<int> reported = readReports(fds[0]);
        close(fds[0]);
        SCOPED_TRACE("round " + std::to_string(round));
        if (!reported.empty()) lastReported = reported.back();
        counter = expectEveryReportedValueKept(path, reported, lastReported);
    }
}

}  // namespace
}  // namespace bl
