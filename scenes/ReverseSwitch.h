#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace bl {

class Button;
class GameObject;
class Image;
class Text;
class UiKit;

// The gear selector on the driving controls: its button (operation "reverseGear", key R, pad
// down) puts the player bus in reverse and back in drive, only while it is all but standing.
// In reverse the gas drives backwards and the brake stops; the label shows the gear selected.
// While in reverse the vehicle camera looks down from above, as a reversing camera would: the
// chase view behind the bus faces away from where it goes. Where the gearbox with its own lever
// is shown, that is the one gear control: the selector then stays hidden and does nothing.
class ReverseSwitch : public Behaviour {
  public:
    static constexpr float kShiftKmh = 5.0f;  // faster than this the selector does not move

    // The switch as a round button under `controls`, the on-screen driving controls group.
    static ReverseSwitch& addTo(UiKit& kit, GameObject& controls);

    // Drive to reverse or back; false when there is no bus or it is moving too fast.
    bool toggle();
    void everyFrame() override;

    Ref<Text> label;
    Ref<Image> face;
    Ref<GameObject> gearbox;  // optional: the gearbox controls, which have the lever

    // Whether the selector shows and answers (the gearbox is not shown).
    bool available() const;

  private:
    void show(bool reverse);
    void lookBehind(bool reverse);
    void offer(bool on);
    int shown_ = -1;
    int viewBefore_ = -1;  // the camera's mode before reverse, while in reverse
};

}  // namespace bl
