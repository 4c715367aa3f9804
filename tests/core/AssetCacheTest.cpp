/*
 * Checks a cache that maps a name to a shared object and runs the caller's generator when the name
 * has none yet. The tests count generator runs and compare pointers, so sharing is proved by
 * identity and not by equal contents. They also cover lifetime, failing generators and several
 * threads asking at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/AssetCache.h"

namespace bl::test {
namespace {

struct Asset {
    std::string made;
};

TEST(AssetCacheTest, ANameIsMadeOnceAndEveryRequestGetsTheSameObject) {
    AssetCache<Asset> cache;
    int runs = 0;
    const auto make = [&runs] {
        // The run number goes into the asset, so the text shows which run made it.
        ++runs;
        return std::make_shared<Asset>(Asset{"run " + std::to_string(runs)});
    };
    const auto first = cache.get("floor", make);
    const auto again = cache.get("floor", make);
    const auto other = cache.get("wall", make);
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->made, "run 1");
    EXPECT_NE(first, other);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(cache.generated(), 2u);
}

TEST(AssetCacheTest, AnAssetOutlivesTheCallersThatDroppedIt) {
    AssetCache<Asset> cache;
    // The returned shared_ptr dies with this statement, so the weak one stays valid only if the
    // cache itself holds the asset.
    std::weak_ptr<Asset> seen = cache.get("floor", [] { return std::make_shared<Asset>(); });
    // Every holder gone (as when an engine shuts down): the next one still gets it, unmade again.
    EXPECT_FALSE(seen.expired());
    EXPECT_EQ(cache.get("floor", [] { return std::make_shared<Asset>(); }), seen.lock());
    EXPECT_EQ(cache.generated(), 1u);
}

TEST(AssetCacheTest, AFailedGeneratorLeavesTheNameToTheNextRequest) {
    AssetCache<Asset> cache;
    EXPECT_THROW(
        cache.get("floor", []() -> std::shared_ptr<Asset> { throw std::runtime_error("x"); }),
        std::runtime_error);
    // A null result counts as a failure too: it raises logic_error and is not stored or counted.
    EXPECT_THROW(cache.get("floor", [] { return std::shared_ptr<Asset>(); }), std::logic_error);
    EXPECT_EQ(cache.generated(), 0u);
    const auto made = cache.get("floor", [] { return std::make_shared<Asset>(Asset{"ok"}); });
    EXPECT_EQ(made->made, "ok");
}

TEST(AssetCacheTest, ThreadsAskingForOneNameAtOnceShareOneGeneratorRun) {
    AssetCache<Asset> cache;
    std::atomic<int> runs{0};
    constexpr int kThreads = 8;
    // Sized before the threads start, so each writes its own element and needs no lock.
    std::vector<std::shared_ptr<Asset>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            got[static_cast<std::size_t>(t)] = cache.get("music", [&] {
                ++runs;
                // Gives the other threads a chance to ask while this run is still under way.
                std::this_thread::yield();
                return std::make_shared<Asset>();
            });
            cache.get("own" + std::to_string(t), [] { return std::make_shared<Asset>(); });
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(runs.load(), 1);
    for (const auto& g : got) EXPECT_EQ(g, got.front());
    // One shared "music" plus eight "own" names makes 9.
    EXPECT_EQ(cache.generated(), 1u + kThreads);
}

}  // namespace
}  // namespace bl::test
