#pragma once

namespace bl {

struct InputEvent;

// Something that takes the keyboard for a while (a text field being edited): the UI offers it
// each input event first, and an event it takes moves no focus and presses nothing.
class KeyboardGrab {
  public:
    virtual bool takes(const InputEvent& event) = 0;

  protected:
    ~KeyboardGrab() = default;
};

}  // namespace bl
