#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

class Text;

// The countdown panel before an interstitial: "2", "1", "0", the ad, then the panel closes;
// 1.6 seconds of game time from each activation, so it waits while time stands still.
class interstialads : public Behaviour {
  public:
    static constexpr double kStep = 0.4, kAdDelay = 0.1, kEndDelay = 0.3;

    Ref<GameObject> adspanel;
    Ref<Text> tex;

    void onActivate() override;
    void onDeactivate() override;
    void c();
    void b();
    void a();
    void Ads();
    void Adsend();
};

}  // namespace bl
