/*
 * A full-screen ad whose show() passes nullptr to the base's showWith().
 */
#pragma once

#include "platform/ads/FullScreenAd.h"

namespace bl {

class AppOpenAd : public FullScreenAd {
  public:
    using FullScreenAd::FullScreenAd;
    void show() { showWith(nullptr); }
};

}  // namespace bl
