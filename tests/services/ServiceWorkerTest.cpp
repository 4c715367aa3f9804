/*
 * Checks the service worker's two clocks and the handler list's removal rules. With the manual
 * clock, tasks run only as the test advances time, which makes their order exact; with the real
 * clock, the tests cover stopping and destruction.
 */
#include "platform/services/ServiceWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "platform/services/HandlerList.h"
#include "tests/services/Recorder.h"

namespace bl::test {
namespace {

using namespace std::chrono_literals;

TEST(ServiceWorker, ManualClockRunsDueTasksInOrderOnTheWorker) {
    Recorder rec;
    std::vector<std::string> errors;
    ServiceWorker worker(ServiceWorker::Clock::Manual,
                         [&](const std::string& e) { errors.push_back(e); });
    worker.post([&] { rec.add("b@2"); }, 2ms);
    worker.post([&] { rec.add("a@1"); }, 1ms);
    worker.post([&] { rec.add("c@2"); }, 2ms);
    worker.post([&] { throw std::runtime_error("boom"); }, 2ms);
    worker.post(
        [&] {
            rec.add("d@2");
            // Posted without a delay from a running task, this falls due at once and still runs
            // within the same advance, after the tasks already due at 2 ms. The throwing task
            // before it reaches the error callback and does not stop the rest.
            worker.post([&] { rec.add("chained@2"); });
        },
        2ms);
    worker.post([&] { rec.add("e@5"); }, 5ms);

    EXPECT_TRUE(rec.lines().empty());
    worker.advance(1ms);
    EXPECT_EQ(rec.lines(), std::vector<std::string>{"a@1"});
    worker.advance(1ms);
    EXPECT_EQ(rec.lines(), (std::vector<std::string>{"a@1", "b@2", "c@2", "d@2", "chained@2"}));
    EXPECT_EQ(errors, std::vector<std::string>{"boom"});
    worker.advance(3ms);
    EXPECT_EQ(rec.lines().back(), "e@5");
    EXPECT_FALSE(rec.ranOnTestThread());
}

TEST(ServiceWorker, StopDropsQueuedTasksAndTheirCaptures) {
    auto captured = std::make_shared<int>(0);
    std::atomic<int> ran{0};
    {
        ServiceWorker worker(ServiceWorker::Clock::Real, nullptr);
        worker.post([&ran, captured] { ++ran; }, 1h);
        // One owner is the test and the other the queued task, which is not due for an hour. The
        // count of 1 after stop shows that the capture was released before stop returned.
        EXPECT_EQ(captured.use_count(), 2);
        worker.stop();
        EXPECT_EQ(captured.use_count(), 1);
        worker.post([&ran] { ++ran; });  // after stop: dropped
    }
    EXPECT_EQ(ran.load(), 0);
}

TEST(ServiceWorker, DestroyedFromItsOwnTaskIsSafe) {
    auto worker = std::make_unique<ServiceWorker>(ServiceWorker::Clock::Real, nullptr);
    std::atomic<bool> done{false};
    worker->post([&] {
        // The flag is set after reset returns, so leaving the loop below proves that the
        // destructor did not wait for its own thread.
        worker.reset();
        done = true;
    });
    while (!done) std::this_thread::yield();
    EXPECT_EQ(worker, nullptr);
}

TEST(HandlerList, RemovedHandlersNeverRunAgain) {
    HandlerList<int> list;
    std::vector<std::string> calls;
    // The first handler captures this by reference, so by the time it runs it sees the real id
    // assigned below.
    HandlerList<int>::Id second = 0;
    list.add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        list.remove(second);
    });
    second = list.add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    const auto third = list.add([&](int v) { calls.push_back("third " + std::to_string(v)); });
    list.invoke(1);
    list.invokeOne(third, 2);
    list.invokeOne(second, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1", "third 2"}));
}

}  // namespace
}  // namespace bl::test
