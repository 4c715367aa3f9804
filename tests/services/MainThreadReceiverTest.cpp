#include "platform/services/MainThreadReceiver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "platform/services/HandlerList.h"
#include "platform/services/ServiceClockSystem.h"
#include "platform/services/ServiceWorker.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

using namespace std::chrono_literals;

class Listener : public Behaviour {};

class MainThreadReceiverTest : public EngineFixture {
  protected:
    Listener& addListener(const std::string& name) {
        GameObject& g = engine->createObject(name);
        return g.addComponent<Listener>();
    }
    // Reports fall due at the end of a frame, after its scripts and before its destroys, as
    // they do in headless runs.
    void clockTheWorker() {
        engine->addSystem(std::make_unique<ServiceClockSystem>(
            engine->time(),
            std::vector<ServiceClockSystem::Advance>{[this](auto by) { worker.advance(by); }}));
    }
    void TearDown() override {
        engine->shutdown();
        worker.stop();
    }

    ServiceWorker worker{ServiceWorker::Clock::Manual, nullptr};
    HandlerList<int> list;
};

TEST_F(MainThreadReceiverTest, ReportsRunOnTheMainThreadAtTheNextDrainInOrder) {
    loadScene([](Scene&) {});
    Listener& listener = addListener("listener");
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> heard;
    bool offMain = false;
    list.add(listener, [&](int v) {
        heard.push_back(v);
        offMain |= std::this_thread::get_id() != mainThread;
    });
    worker.post([this] { list.invoke(1); });
    worker.post([this] { list.invoke(2); });
    worker.advance(0ms);
    EXPECT_TRUE(heard.empty()) << "nothing runs on the worker";
    EXPECT_EQ(engine->mainThread().size(), 2u);
    step();
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_FALSE(offMain);
}

// Whether the receiver goes before the report is queued or between queueing and the drain, the
// report is dropped unheard and nothing is logged.
TEST_F(MainThreadReceiverTest, AReportForAReceiverThatIsGoneIsDropped) {
    struct Case {
        const char* name;
        bool destroyBeforeTheReport;
    };
    loadScene([](Scene&) {});
    clockTheWorker();
    for (const Case c : {Case{"gone before the report", true}, Case{"gone while queued", false}}) {
        Listener& listener = addListener("listener");
        auto heard = std::make_shared<int>(0);
        list.clear();
        list.add(listener, [heard](int) { ++*heard; });
        if (c.destroyBeforeTheReport) {
            engine->destroy(listener.gameObject());
            step();
        }
        worker.post([this] { list.invoke(7); }, 1ms);
        if (!c.destroyBeforeTheReport) engine->destroy(listener.gameObject());
        step();  // the report falls due and is queued; the listener goes at the frame's end
        step();
        EXPECT_EQ(*heard, 0) << c.name;
        EXPECT_EQ(engine->log().errorCount(), 0u) << c.name;
        EXPECT_EQ(engine->mainThread().size(), 0u) << c.name;
    }
}

TEST_F(MainThreadReceiverTest, AnErrorInTheHandlerIsTheReceiversOwnAndTheNextReportRuns) {
    loadScene([](Scene&) {});
    Listener& listener = addListener("listener");
    int heard = 0;
    list.add(listener, [&](int v) {
        if (v == 1) throw std::runtime_error("report refused");
        ++heard;
    });
    worker.post([this] {
        list.invoke(1);
        list.invoke(2);
    });
    worker.advance(0ms);
    step();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(loggedError("report refused"));
    EXPECT_TRUE(loggedError("service report of 'listener'"));
}

// Under the thread sanitizer: reports from several threads while the main thread runs frames
// and one receiver is destroyed midway. Every report for the kept receiver arrives; none for the
// destroyed one after its frame.
TEST_F(MainThreadReceiverTest, ReportsFromManyThreadsWhileAReceiverGoes) {
    loadScene([](Scene&) {});
    Listener& kept = addListener("kept");
    Listener& going = addListener("going");
    int keptHeard = 0;
    int goingHeard = 0;
    bool goingDestroyed = false;
    int lateForGoing = 0;
    list.add(kept, [&](int) { ++keptHeard; });
    list.add(going, [&](int) {
        ++goingHeard;
        lateForGoing += goingDestroyed ? 1 : 0;
    });
    constexpr int kThreads = 4;
    constexpr int kReports = 300;
    std::atomic<int> sent{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kReports; ++i) {
                list.invoke(i);
                ++sent;
                if (i % 16 == 0) std::this_thread::sleep_for(50us);
            }
        });
    while (sent.load() < kThreads * kReports / 2) step();
    engine->destroy(going.gameObject());
    step();
    goingDestroyed = true;
    for (auto& t : threads) t.join();
    step();
    EXPECT_EQ(keptHeard, kThreads * kReports);
    EXPECT_GT(goingHeard, 0);
    EXPECT_EQ(lateForGoing, 0);
}

}  // namespace
}  // namespace bl::test
