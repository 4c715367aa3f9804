#include "platform/ads/ServiceClockSystem.h"

#include <gtest/gtest.h>

#include "platform/ads/AdNetwork.h"
#include "tests/ads/AdTestSettings.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

using namespace std::chrono_literals;

class ServiceClockSystemTest : public EngineFixture {};

// 100 ms of latency at 60 fps: the report is posted in frame 6's end (100.2 ms) and runs on the
// main thread at the start of frame 7, on every run; a time scale of 0 does not stop it.
TEST_F(ServiceClockSystemTest, ReportsReachTheMainThreadOnAFixedFrame) {
    AdSettings s = manualAdSettings();
    s.latency = 100ms;
    AdNetwork ads(s, engine->log());
    engine->addSystem(std::make_unique<ServiceClockSystem>(
        engine->time(),
        std::vector<ServiceClockSystem::Advance>{[&ads](auto by) { ads.advance(by); }}));
    engine->time().setTimeScale(0.0);
    std::uint64_t ranInFrame = 0;
    ads.initialize([this, &ranInFrame] {
        engine->mainThread().post(
            [this, &ranInFrame] { ranInFrame = engine->time().frameCount(); });
    });
    step(10);
    EXPECT_EQ(ranInFrame, 7u);
    engine->shutdown();
}

}  // namespace
}  // namespace bl::test
