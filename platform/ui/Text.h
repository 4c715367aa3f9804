#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace bl {

// A text label on the canvas.
class Text : public Behaviour {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace bl
