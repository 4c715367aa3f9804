/*
 * Shows a full-screen ad without registering a reward handler.
 */
#pragma once

#include "platform/ads/FullScreenAd.h"

namespace bl {

class InterstitialAd : public FullScreenAd {
  public:
    using FullScreenAd::FullScreenAd;
    void show() { showWith(nullptr); }
};

}  // namespace bl
