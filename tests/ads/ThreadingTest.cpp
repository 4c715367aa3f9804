/*
 * Exercises the ad network from two threads in real time. One test sends every callback through a
 * main-thread queue, where a client loads, shows and destroys interstitials in a chain until
 * twelve have closed. The other destroys ads while their reports may still be on the way and
 * counts those that arrive too late. The client's fields have no lock, so they may be touched only
 * by tasks run from the queue, or by the test on that same thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"

namespace bl::test {
namespace {

using namespace std::chrono_literals;

// Plays the game's side: every callback is posted to the main-thread queue and only the drain
// (on this thread) touches the fields, as the ad manager does. Run under the thread sanitizer.
class MainThreadClient {
  public:
    MainThreadClient(AdNetwork& net, MainThreadQueue& queue) : net_(net), queue_(queue) {}

    void start() {
        // The outer callback does nothing but post; onInitialized() runs later, when runUntil()
        // drains the queue.
        net_.initialize([this] { queue_.post([this] { onInitialized(); }); });
    }
    // Drains until `closes` ads have closed; false on a timeout.
    bool runUntil(int wantedCloses) {
        // The deadline turns a lost callback into a failed assertion instead of an endless loop.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (closes < wantedCloses) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            for (auto& task : queue_.take()) task();
            std::this_thread::sleep_for(100us);
        }
        return true;
    }

    int closes = 0;
    int paid = 0;
    int rewards = 0;
    int appStates = 0;
    std::vector<std::shared_ptr<BannerView>> banners;

  private:
    void onInitialized() {
        net_.onAppStateChanged().add([this](AppState) { queue_.post([this] { ++appStates; }); });
        for (const AdPosition p : {AdPosition::Top, AdPosition::BottomLeft}) {
            banners.push_back(net_.createBanner("b", AdSize::banner(), p));
            banners.back()->loadAd(AdRequest());
        }
        loadInterstitial();
        net_.loadRewarded("r", AdRequest(),
                          [this](auto ad, auto) { queue_.post([this, ad] { showRewarded(ad); }); });
    }
    void loadInterstitial() {
        net_.loadInterstitial("i", AdRequest(), [this](auto ad, auto error) {
            queue_.post([this, ad, error] {
                // A failed load ends the chain: nothing is shown, `closes` stops growing and
                // runUntil() times out.
                if (ad) showInterstitial(ad);
            });
        });
    }
    void showInterstitial(const std::shared_ptr<InterstitialAd>& ad) {
        // Keeps the ad alive after this task ends, since the close task calls destroy() through
        // it.
        held_ = ad;
        ad->onPaid().add([this](AdValue) { queue_.post([this] { ++paid; }); });
        // Handlers are attached before show(), so a quick report cannot slip past them.
        ad->onClosed().add([this] {
            queue_.post([this] {
                ++closes;
                held_->destroy();
                // Odd closes go to the background and hide the banners, even ones undo that: close
                // 1 hides, close 2 shows.
                net_.setAppState(closes % 2 ? AppState::Background : AppState::Foreground);
                for (auto& b : banners) closes % 2 ? b->hide() : b->show();
                loadInterstitial();
            });
        });
        ad->show();
        // The results are dropped; the calls make this thread read the network's state while the
        // worker is busy.
        net_.visibleBanners();
        net_.showingFullScreenAd();
    }
    void showRewarded(const std::shared_ptr<RewardedAd>& ad) {
        if (!ad) return;
        ad->show([this](Reward) { queue_.post([this] { ++rewards; }); });
        rewarded_ = ad;
    }

    AdNetwork& net_;
    MainThreadQueue& queue_;
    std::shared_ptr<InterstitialAd> held_;
    std::shared_ptr<RewardedAd> rewarded_;
};

TEST(AdThreading, CallbacksPostedToTheMainThreadQueueRaceFree) {
    Log log;
    MainThreadQueue queue;
    AdSettings s;
    s.latency = 1ms;
    s.autoClose = 2ms;
    {
        AdNetwork net(s, log);
        MainThreadClient client(net, queue);
        client.start();
        ASSERT_TRUE(client.runUntil(12));
        // The drain stops soon after the twelfth close, before the app state set by that close
        // need have been reported, so the bounds stay below 12.
        EXPECT_GE(client.paid, 11);
        EXPECT_GE(client.appStates, 10);
    }
    // Whatever the worker posted before it stopped is still in the queue; nothing comes later.
    const std::size_t left = queue.size();
    // The leftover tasks point to the destroyed client, so they are counted here and must not be
    // run.
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(queue.size(), left);
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST(AdThreading, DestroyWhileTheWorkerReports) {
    Log log;
    AdSettings s;
    s.latency = 0ms;
    s.autoClose = 0ms;
    AdNetwork net(s, log);
    std::atomic<int> late{0};
    for (int i = 0; i < 200; ++i) {
        std::shared_ptr<InterstitialAd> ad;
        std::atomic<bool> loaded{false};
        // `ad` is written before the atomic `loaded`, so once the loop below sees true, this
        // thread also sees the pointer.
        net.loadInterstitial("i", AdRequest(), [&](auto a, auto) {
            ad = a;
            loaded = true;
        });
        while (!loaded) std::this_thread::yield();
        // The flag is shared because a handler may outlive this pass of the loop. It turns true
        // only after destroy() has returned, so a handler running during destroy() is not counted
        // as late.
        auto destroyed = std::make_shared<std::atomic<bool>>(false);
        ad->onOpened().add([destroyed, &late] { late += destroyed->load() ? 1 : 0; });
        ad->onImpression().add([destroyed, &late] { late += destroyed->load() ? 1 : 0; });
        ad->show();
        // Every other pass gives the worker a chance to run between show() and destroy(), which
        // varies how far the reports have got.
        if (i % 2) std::this_thread::yield();
        ad->destroy();
        *destroyed = true;
        net.closeFullScreenAd();
    }
    // Reports from the last passes may still be pending, so `late` is read only once the worker is
    // idle.
    EXPECT_TRUE(net.waitIdle(5s));
    EXPECT_EQ(late.load(), 0);
}

}  // namespace
}  // namespace bl::test
