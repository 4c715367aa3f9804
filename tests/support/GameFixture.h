#pragma once

#include <chrono>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/analytics/Analytics.h"
#include "platform/messaging/Messaging.h"
#include "platform/os/DeviceInfo.h"
#include "platform/rewards/ManualClock.h"
#include "tests/prefs/TempDir.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {

// A headless engine with every system and service the game's scripts reach, the services on
// manual clocks so a test decides when their reports arrive.
class GameFixture : public EngineFixture {
  protected:
    static constexpr std::chrono::milliseconds kLatency{10};
    // The reward clock's start: noon UTC on a Monday (2026-03-02).
    static constexpr std::int64_t kRewardStart = 1772452800;

    GameFixture();
    ~GameFixture() override;

    // Lets every report due within `rounds` latencies arrive and runs the frames that hand them
    // to the scripts (a report may start another request, hence several rounds).
    void settle(int rounds = 4);
    AdNetwork& ads() { return engine->service<AdNetwork>(); }
    Analytics& analytics() { return engine->service<Analytics>(); }
    Messaging& messaging() { return engine->service<Messaging>(); }
    ManualClock& rewardClock() { return static_cast<ManualClock&>(engine->service<RewardClock>()); }
    DeviceInfo& device() { return *engine->system<DeviceInfo>(); }
    std::size_t logCount(const std::string& text) const;

    // The test's own folder, removed with what the services wrote there.
    TempDir dataDir;
    std::string analyticsPath = dataDir.file("analytics.jsonl");
};

}  // namespace bl::test
