#pragma once

#include "platform/input/InputBackend.h"

namespace bl {

// Headless: no device; tests and the automation driver inject events instead.
class NullInputBackend : public InputBackend {
  public:
    std::string name() const override { return "null"; }
    void poll(std::vector<InputEvent>&) override {}
};

}  // namespace bl
