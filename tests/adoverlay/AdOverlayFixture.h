#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "platform/adoverlay/AdOverlaySystem.h"
#include "platform/ads/AdNetwork.h"
#include "tests/ui/UiFixture.h"

namespace bl::test {

// The UI fixture (1280x720, a game canvas with buttons) plus the local ad network on its manual
// clock and the ad overlay drawing it.
class AdOverlayFixture : public UiFixture {
  protected:
    static constexpr std::chrono::milliseconds kLatency{1};

    AdOverlayFixture() {
        AdSettings s;
        s.clock = ServiceWorker::Clock::Manual;
        s.latency = kLatency;
        s.autoClose = std::chrono::milliseconds(0);  // closed by the test, not the clock
        ads = &engine->provideService(std::make_unique<AdNetwork>(s, engine->log()));
        engine->addSystem(std::make_unique<AdOverlaySystem>(*engine, *ads));
    }

    // Reports what fell due on the network's worker, then a frame so the overlay follows.
    void settle() {
        ads->advance(kLatency * 2);
        step();
    }

    std::shared_ptr<BannerView> showBanner(AdSize size, AdPosition position) {
        auto banner = ads->createBanner("test-banner-unit", size, position);
        banner->loadAd(AdRequest());
        settle();
        return banner;
    }

    // An interstitial on screen; its clicks are counted.
    std::shared_ptr<InterstitialAd> showInterstitial() {
        std::shared_ptr<InterstitialAd> loaded;
        ads->loadInterstitial("test-interstitial-unit", AdRequest(),
                              [&loaded](std::shared_ptr<InterstitialAd> ad,
                                        std::optional<AdError>) { loaded = std::move(ad); });
        ads->advance(kLatency * 2);
        loaded->onClicked().add([this] { ++adClicks; });
        loaded->show();
        settle();
        return loaded;
    }

    // The laid-out node of a path below the overlay's canvas; null when it is not drawn.
    const UiNode* node(const std::string& path) {
        nodes = ui->layout();
        const GameObject* object = engine->findPath("AdOverlay/" + path, false);
        for (const UiNode& n : nodes)
            if (object && n.object == object) return &n;
        return nullptr;
    }

    void clickPixel(glm::vec2 pixel) {
        input->inject(InputEvent::pointerDown(pixel));
        input->inject(InputEvent::pointerUp(pixel));
        step();
        ads->advance(kLatency * 2);
    }

    AdNetwork* ads = nullptr;
    std::vector<UiNode> nodes;
    std::atomic<int> adClicks{0};
};

}  // namespace bl::test
