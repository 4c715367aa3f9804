#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace bl {

// Marks a UI object as a panel for keyboard and gamepad players: when it opens the UI focuses
// its first control, when it comes back the control it had, and Escape, Backspace or the pad's
// B press its Back control.
class FocusPanel : public Behaviour {
  public:
    FocusPanel() = default;
    explicit FocusPanel(Button* back) : back_(back) {}

    Button* back() const { return back_.get(); }
    void setBack(Button* back) { back_ = back; }
    // The control focused last inside this panel; null when it is gone.
    GameObject* lastFocus() const { return lastFocus_.get(); }
    void remember(GameObject* control) { lastFocus_ = control; }

  private:
    Ref<Button> back_;
    Ref<GameObject> lastFocus_;
};

}  // namespace bl
