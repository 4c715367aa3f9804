#pragma once

#include "platform/ads/FullScreenAd.h"

namespace bl {

// `onEarned` runs when the player has watched the ad, before closed: on the worker thread, or
// with a receiver on the main thread while the receiver lives.
class RewardedInterstitialAd : public FullScreenAd {
  public:
    using FullScreenAd::FullScreenAd;
    void show(RewardCallback onEarned) { showWith(std::move(onEarned)); }
    void show(const MainThreadReceiver& receiver, RewardCallback onEarned) {
        showWith(receiver.bind<Reward>(std::move(onEarned)));
    }
};

}  // namespace bl
