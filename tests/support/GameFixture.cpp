/*
 * Fills the engine with the systems and services the game scripts use, before a test loads its
 * scene. Ads, analytics and messaging share one latency on manual clocks, and settle advances all
 * three together with the engine.
 */
#include "tests/support/GameFixture.h"

#include "platform/audio/AudioSystem.h"
#include "platform/os/OsServices.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/rewards/ManualClock.h"
#include "platform/vehicle/VehiclePackage.h"

namespace bl::test {

GameFixture::GameFixture() {
    engine->addSystem(std::make_unique<DeviceInfo>());
    engine->addSystem(std::make_unique<OsServices>(*engine, false));
    engine->addSystem(std::make_unique<AudioSystem>(*engine));
    PhysicsWorld::install(*engine);
    VehiclePackage::install(*engine);

    AdSettings adSettings;
    adSettings.clock = ServiceWorker::Clock::Manual;
    adSettings.latency = kLatency;
    adSettings.autoClose = std::chrono::milliseconds(0);
    engine->provideService(std::make_unique<AdNetwork>(adSettings, engine->log()));
    AnalyticsSettings analyticsSettings;
    analyticsSettings.clock = ServiceWorker::Clock::Manual;
    analyticsSettings.latency = kLatency;
    engine->provideService(
        std::make_unique<Analytics>(analyticsPath, engine->log(), analyticsSettings));
    MessagingSettings messagingSettings;
    messagingSettings.clock = ServiceWorker::Clock::Manual;
    messagingSettings.latency = kLatency;
    engine->provideService(std::make_unique<Messaging>(prefs, engine->log(), messagingSettings));
    // Registered under the base type RewardClock; rewardClock() casts the service back to
    // ManualClock, so the object provided here must be one.
    engine->provideService<RewardClock>(std::make_unique<ManualClock>(kRewardStart));
}

// The base destructor shuts down as well, but it runs after this class's members, dataDir
// included, are already destroyed.
GameFixture::~GameFixture() {
    // The services close their files before the folder goes.
    engine->shutdown();
}

void GameFixture::settle(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        // The clocks move before the step, so the frame of the same round can hand over what fell
        // due. A request made in that frame is answered in a later round.
        ads().advance(kLatency);
        analytics().advance(kLatency);
        messaging().advance(kLatency);
        step();
    }
}

std::size_t GameFixture::logCount(const std::string& text) const {
    std::size_t n = 0;
    // Counts lines whose whole text is equal, not those that merely contain it; each comparison
    // adds 0 or 1.
    for (const auto& line : engine->log().lines()) n += line.text == text;
    return n;
}

}  // namespace bl::test
