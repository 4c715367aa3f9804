#pragma once

#include "platform/ads/FullScreenAd.h"

namespace bl {

// `onEarned` runs on the worker thread when the player has watched the ad, before closed.
class RewardedInterstitialAd : public FullScreenAd {
  public:
    using FullScreenAd::FullScreenAd;
    void show(RewardCallback onEarned) { showWith(std::move(onEarned)); }
};

}  // namespace bl
