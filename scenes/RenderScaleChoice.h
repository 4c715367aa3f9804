#pragma once

#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

class UiKit;

// The settings page's "Resolution" row: how much of the window's resolution the game draws,
// for weak machines. Saved under "renderscale" and applied at once.
class RenderScaleChoice : public Behaviour {
  public:
    static constexpr std::array<int, 3> kPercents{50, 75, 100};

    // The label and one button per choice at height `y` of `page`, bound to a new choice.
    static RenderScaleChoice& build(UiKit& kit, GameObject& page, float y);

    void onFirstFrame() override;
    // Index into kPercents.
    void choose(int index);

  private:
    void showMarker(int percent);

    std::array<Ref<GameObject>, kPercents.size()> markers_;
};

}  // namespace bl
