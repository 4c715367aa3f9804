#pragma once

#include <string>
#include <vector>

#include "platform/input/InputEvent.h"

namespace bl {

// Where input comes from: SDL's event queue, or nothing headless (tests inject events).
class InputBackend {
  public:
    virtual ~InputBackend() = default;
    virtual std::string name() const = 0;
    virtual void poll(std::vector<InputEvent>& out) = 0;
};

}  // namespace bl
