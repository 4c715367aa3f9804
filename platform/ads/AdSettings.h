#pragma once

#include <chrono>
#include <cstdint>
#include <set>
#include <string>

#include "platform/ads/AdKind.h"
#include "platform/ads/AdValue.h"
#include "platform/ads/Reward.h"
#include "platform/services/ServiceWorker.h"

namespace bl {

// How the local ad network behaves. Tests use a few milliseconds of latency (or the manual
// clock); players and scripts change the rest with apply().
struct AdSettings {
    using Ms = std::chrono::milliseconds;

    // The longest latency and auto-close taken: a day. Delays become nanoseconds on a clock
    // that is already running, so an unbounded count of milliseconds would overflow.
    static constexpr Ms kMaxDelay{86'400'000};

    ServiceWorker::Clock clock = ServiceWorker::Clock::Real;
    Ms latency{250};        // before every report: initialization, loads, ad events
    double fillRate = 1.0;  // share of loads that get an ad, drawn from the seeded source
    std::uint32_t seed = 1;
    std::set<AdKind> failLoad;  // these kinds fail every load with a network error
    std::set<AdKind> failShow;  // these kinds fail to open full screen
    Ms autoClose{5000};         // a full-screen ad closes itself after this; 0: only when closed
    AdValue paidValue{1500, "USD"};
    Reward reward{"coins", 10};

    // Space-separated KEY=VALUE words: latency=MS fill=0..1 seed=N auto-close=MS
    // fail-load=KIND[,KIND] fail-show=KIND[,KIND] (KIND as adKindName, or "none").
    // Returns "" or why the text was refused; a refused text changes nothing.
    std::string apply(const std::string& text);
    // "" or why these settings cannot run: a delay that is negative or above kMaxDelay.
    std::string check() const;
};

}  // namespace bl
