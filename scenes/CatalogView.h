#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace bl {

class Tween;

// The catalogue screen around `VehicleCustomization`: keeps the sliding panel's content out of
// reach while the panel is folded away, finishes a slide that leaving the screen cut short,
// shows the catalogue's own balance "TotalCoins" and lets "Drive" work only for an owned bus.
class CatalogView : public Behaviour {
  public:
    Ref<GameObject> panel;    // carries the slide's Tween
    Ref<GameObject> content;  // everything the panel holds
    Ref<GameObject> closeButton;
    Ref<Text> coins;
    Ref<Text> busName;
    Ref<Button> drive;

    void onActivate() override;
    void everyFrame() override;

  private:
    Tween* slide() const;
};

}  // namespace bl
