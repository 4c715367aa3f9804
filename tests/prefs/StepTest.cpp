/*
 * Checks that the writes made inside one step reach the file together or not at all. The first
 * tests drive a StepScope by hand: enter() and leave() nest, the store follows the scope, and a
 * separate connection shows what is committed at each point. WriteFailure breaks steps at
 * different places, after which the store's answers, the file and a reopened store must agree. The
 * last test lets a real Engine run its frame loop and has a component write a pair of keys from
 * each kind of callback.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/StepScope.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/prefs/RawDb.h"
#include "tests/prefs/TempDir.h"
#include "tests/prefs/WriteFailure.h"

namespace bl {
namespace {

namespace fs = std::filesystem;

class StepTest : public ::testing::Test {
  protected:
    // Ties the store to the fixture's scope; without followSteps it would not take part in the
    // steps. A failed open is passed on as null for the test to assert on.
    std::unique_ptr<SqlitePrefStore> open() {
        auto store = SqlitePrefStore::open(path_, log_);
        if (store) store->followSteps(steps_);
        return store;
    }
    // What another program reading the file sees: the committed value, or "" when absent.
    std::string committed(const std::string& key) {
        // A new connection for each call sees only committed data. The key is pasted into the SQL,
        // so it must not contain a quote, and only column i is read, so this suits int values.
        test::RawDb raw(path_);
        return raw.text("SELECT i FROM prefs WHERE key = '" + key + "'");
    }

    test::TempDir dir_;
    std::string path_ = dir_.file("prefs.db");
    Log log_;
    StepScope steps_;
};

TEST_F(StepTest, WritesOfAStepCommitTogetherWhenItsOutermostScopeEnds) {
    auto store = open();
    ASSERT_TRUE(store);
    store->setInt("alone", 1);
    EXPECT_EQ(committed("alone"), "1") << "a write outside any step commits at once";

    steps_.enter();
    store->setInt("coin", 500000);
    steps_.enter();  // a routine started by the handler runs in the same step
    store->setInt("firsttime", 1);
    steps_.leave();
    store->setInt("bus0", 1);
    EXPECT_EQ(store->getInt("coin"), 500000) << "the step reads its own writes";
    EXPECT_EQ(store->getInt("firsttime"), 1);
    // The inner leave() and a further write have already happened, yet nothing is visible outside:
    // only the outermost leave() commits.
    EXPECT_EQ(committed("coin"), "");
    EXPECT_EQ(committed("firsttime"), "");
    steps_.leave();

    EXPECT_EQ(committed("coin"), "500000");
    EXPECT_EQ(committed("firsttime"), "1");
    EXPECT_EQ(committed("bus0"), "1");
    EXPECT_TRUE(store->lastWriteOk());
    EXPECT_EQ(log_.errorCount(), 0u);
}

TEST_F(StepTest, StepWithoutWritesHoldsNoLock) {
    auto store = open();
    ASSERT_TRUE(store);
    store->setInt("coin", 7);
    steps_.enter();
    EXPECT_EQ(store->getInt("coin"), 7);
    // Needs the cached value to be compared before a transaction is begun; otherwise this write
    // would take the lock.
    store->setInt("coin", 7);  // unchanged: skipped, so no transaction either
    test::RawDb other(path_);
    // BEGIN IMMEDIATE asks for the write lock at once and would fail with SQLITE_BUSY if the step
    // held it.
    EXPECT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK) << "another program can still write";
    // Gives the lock back before the step ends.
    other.exec("ROLLBACK");
    steps_.leave();
}

// Whatever fails, and wherever in the step (its first write, a later one, its commit), the step
// lands not at all: the cache and the file keep the values from before it.
TEST_F(StepTest, FailedStepLandsNotAtAllAndTheCacheMatchesTheFile) {
    const auto failures = test::WriteFailure::all();
    // A value larger than the page cache spills to the file during the step; a smaller one fails
    // only at the commit.
    for (const std::size_t bigSize : {std::size_t{1} << 20, std::size_t{8} << 20}) {
        // Each failure is run with both sizes, 1 MiB and 8 MiB, so that it strikes at different
        // points of a step.
        for (const auto& failure : failures) {
            SCOPED_TRACE(std::string(failure.name) + ", " + std::to_string(bigSize) + " bytes");
            fs::remove(path_);
            log_.clear();
            auto store = open();
            ASSERT_TRUE(store);
            store->setInt("coin", 100);
            store->setString("name", "old");
            test::RawDb raw(path_);

            failure.begin(*store, raw);
            // The step has a small write before the big one and another after it. All three must
            // be undone together, including those that raised no error themselves.
            steps_.enter();
            store->setInt("coin", 40);
            store->setString("name", std::string(bigSize, 'x'));
            store->setInt("bus1", 1);
            steps_.leave();
            failure.end(raw);

            EXPECT_FALSE(store->lastWriteOk());
            EXPECT_TRUE(log_.containsError("could not save")) << "never reported as saved";
            // The step had set 40, so the store must take back a value it may already have
            // accepted and not just refuse the failing one.
            EXPECT_EQ(store->getInt("coin"), 100);
            EXPECT_EQ(store->getString("name"), "old");
            EXPECT_FALSE(store->hasKey("bus1"));
            EXPECT_EQ(committed("coin"), "100");
            EXPECT_EQ(committed("bus1"), "");

            // The failed step must leave no open transaction or pending error behind, or this one
            // could not commit.
            steps_.enter();
            store->setInt("after", 1);
            steps_.leave();
            EXPECT_TRUE(store->lastWriteOk()) << "the next step is not held back";
            // The file is read afresh: it must hold the values from before the failed step plus
            // the one from the step after it.
            store.reset();
            auto reopened = open();
            ASSERT_TRUE(reopened);
            EXPECT_EQ(reopened->getInt("coin"), 100);
            EXPECT_EQ(reopened->getString("name"), "old");
            EXPECT_FALSE(reopened->hasKey("bus1"));
            EXPECT_EQ(reopened->getInt("after"), 1);
        }
    }
}

TEST_F(StepTest, FailedCommitNamesTheKeysOfTheStep) {
    auto store = open();
    ASSERT_TRUE(store);
    store->setInt("coin", 1);
    // Takes whichever failure all() lists last, so reordering that list changes what this test
    // runs.
    const test::WriteFailure fullDisk = test::WriteFailure::all().back();
    test::RawDb raw(path_);
    fullDisk.begin(*store, raw);
    steps_.enter();
    store->setInt("coin", 2);
    store->setString("name", std::string(1 << 20, 'x'));
    // A second write of "coin" in the same step: the message must still name it once, and first.
    store->setInt("coin", 3);
    steps_.leave();
    fullDisk.end(raw);
    EXPECT_TRUE(log_.containsError("could not save \"coin\", \"name\" to " + path_))
        << "each key once, in the order written";
    // Back to the value from before the step, not to the 2 written in between.
    EXPECT_EQ(store->getInt("coin"), 1);
}

TEST_F(StepTest, CheckpointInsideAStepRunsWhenTheStepEnds) {
    auto store = open();
    ASSERT_TRUE(store);
    steps_.enter();
    store->setInt("coin", 5);
    // A checkpoint can only move committed data into the main file, so it has to wait for the
    // commit of the open step.
    store->checkpoint();
    EXPECT_EQ(committed("coin"), "");
    steps_.leave();
    EXPECT_EQ(committed("coin"), "5");
    // The commit itself goes into the WAL, so an empty WAL here means that the checkpoint came
    // second.
    EXPECT_EQ(fs::file_size(path_ + "-wal"), 0u) << "the checkpoint ran after the commit";
    EXPECT_EQ(log_.errorCount(), 0u);
}

TEST_F(StepTest, StoreClosedInsideAStepKeepsWhatTheStepWrote) {
    auto store = open();
    ASSERT_TRUE(store);
    steps_.enter();
    store->setInt("coin", 9);
    // Closing commits the writes made so far instead of dropping them, although the step has not
    // ended.
    store.reset();
    steps_.leave();  // must not reach the closed store
    EXPECT_EQ(committed("coin"), "9");
}

// ---- the frame loop runs each kind of step in a scope ----------------------------------------

// Writes "a" and then "b" once, in the chosen callback, and notes whether "a" was already in the
// file (seen from another connection) before "b" was written.
class PairWriter : public Behaviour {
  public:
    enum class Kind {
        FirstFrame,
        EveryFrame,
        AfterEveryFrame,
        PhysicsStep,
        RoutineStep,
        DelayedCall,
        MainThreadTask,
        AppQuit
    };

    // The test sets kind and path right after adding the component, before onFirstFrame reads
    // them.
    Kind kind = Kind::FirstFrame;
    std::string path;
    bool written = false;
    bool aSeenBeforeB = false;

    void onFirstFrame() override {
        // Only these four kinds start from the first frame. The others fall to default and write
        // from their own callbacks below.
        switch (kind) {
            case Kind::FirstFrame:
                return writePair();
            case Kind::RoutineStep:
                startRoutine(afterAFrame());
                return;
            case Kind::DelayedCall:
                // The pair is written in the delayed call and not here, so it belongs to that
                // call's step.
                invoke("pair", 0.0, [this] { writePair(); });
                return;
            case Kind::MainThreadTask:
                engine().mainThread().post([this] { writePair(); });
                return;
            default:
                return;
        }
    }
    void everyFrame() override { when(Kind::EveryFrame); }
    void afterEveryFrame() override { when(Kind::AfterEveryFrame); }
    void everyPhysicsStep() override { when(Kind::PhysicsStep); }
    void onAppQuit() override { when(Kind::AppQuit); }

  private:
    // The written flag limits the per-frame callbacks to one pair. In a second frame "a" would
    // already be committed by the first, and aSeenBeforeB would wrongly become true.
    void when(Kind k) {
        if (kind == k && !written) writePair();
    }
    Routine afterAFrame() {
        // Everything after this line runs when the routine is resumed, outside the onFirstFrame
        // call that started it.
        co_await NextFrame{};
        writePair();
    }
    void writePair() {
        written = true;
        engine().prefs().setInt("a", 1);
        // Opened between the two writes, so it finds "a" only if that write was committed on its
        // own.
        test::RawDb raw(path);
        // An error text from the query also differs from "0", so a failed look counts as seen and
        // fails the test instead of passing it.
        aSeenBeforeB = raw.text("SELECT count(*) FROM prefs WHERE key = 'a'") != "0";
        engine().prefs().setInt("b", 1);
    }
};

TEST_F(StepTest, EveryKindOfGameStepCommitsItsWritesTogether) {
    using K = PairWriter::Kind;
    const std::pair<K, const char*> kinds[] = {
        {K::FirstFrame, "first frame"},          {K::EveryFrame, "every frame"},
        {K::AfterEveryFrame, "after frame"},     {K::PhysicsStep, "physics step"},
        {K::RoutineStep, "routine step"},        {K::DelayedCall, "delayed call"},
        {K::MainThreadTask, "main-thread task"}, {K::AppQuit, "app quit"},
    };
    for (const auto& [kind, name] : kinds) {
        SCOPED_TRACE(name);
        fs::remove(path_);
        // Opened directly and not through the fixture's open(), because this store has to follow
        // the engine's steps and not steps_.
        auto store = SqlitePrefStore::open(path_, log_);
        ASSERT_TRUE(store);
        // Declared after the store and so destroyed before it, as the engine is handed a plain
        // pointer to the store.
        Engine engine(1);
        engine.setPrefs(store.get());
        store->followSteps(engine.steps());
        PairWriter* writer = nullptr;
        engine.registerScene(0, "pair", [&](Scene& s) {
            writer = &s.createRoot("writer").addComponent<PairWriter>();
            writer->kind = kind;
            writer->path = path_;
        });
        engine.loadSceneAsync(0);
        // Several frames, because the scene is loaded asynchronously and some kinds write only
        // after the first frame. If four were too few, the check of written below would fail.
        for (int i = 0; i < 4; ++i) engine.frame(1.0 / 60.0);
        // onAppQuit is the one callback that the frames alone do not bring about.
        if (kind == K::AppQuit) engine.quit();
        ASSERT_TRUE(writer->written);
        EXPECT_FALSE(writer->aSeenBeforeB) << "the first write waited for the step's end";
        EXPECT_FALSE(engine.steps().inside());
        // Checked before shutdown() and with the store still open, so it is the end of the step
        // that committed the pair, not the closing.
        EXPECT_EQ(committed("a"), "1");
        EXPECT_EQ(committed("b"), "1");
        engine.shutdown();
    }
}

}  // namespace
}  // namespace bl
