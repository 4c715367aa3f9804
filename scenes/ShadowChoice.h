#pragma once

#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

class UiKit;

// The settings page's "Shadows" row, On or Off: weak machines save the sun's depth pass.
// Saved under "shadows" and applied at once.
class ShadowChoice : public Behaviour {
  public:
    // The label and the On and Off buttons at height `y` of `page`, bound to a new choice.
    static ShadowChoice& build(UiKit& kit, GameObject& page, float y);

    void onFirstFrame() override;
    void choose(bool on);

  private:
    void showMarker(bool on);

    std::array<Ref<GameObject>, 2> markers_;  // On, Off
};

}  // namespace bl
