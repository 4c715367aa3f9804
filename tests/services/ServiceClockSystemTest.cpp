#include "platform/services/ServiceClockSystem.h"

#include <gtest/gtest.h>

#include "platform/services/ServiceWorker.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

using namespace std::chrono_literals;

class ServiceClockSystemTest : public EngineFixture {};

// 100 ms of latency at 60 fps: the report is posted in frame 6's end (100.2 ms) and runs on the
// main thread at the start of frame 7, on every run; a time scale of 0 does not stop it.
TEST_F(ServiceClockSystemTest, ReportsReachTheMainThreadOnAFixedFrame) {
    ServiceWorker worker(ServiceWorker::Clock::Manual, nullptr);
    engine->addSystem(std::make_unique<ServiceClockSystem>(
        engine->time(),
        std::vector<ServiceClockSystem::Advance>{[&worker](auto by) { worker.advance(by); }}));
    engine->time().setTimeScale(0.0);
    std::uint64_t ranInFrame = 0;
    worker.post(
        [this, &ranInFrame] {
            engine->mainThread().post(
                [this, &ranInFrame] { ranInFrame = engine->time().frameCount(); });
        },
        100ms);
    step(10);
    EXPECT_EQ(ranInFrame, 7u);
    engine->shutdown();
}

}  // namespace
}  // namespace bl::test
