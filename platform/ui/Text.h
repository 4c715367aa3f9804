#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace bl {

// A text label on the canvas: DejaVu fonts, size in canvas units, colour, alignment, and
// word wrap inside its rectangle. Not a raycast target unless asked.
class Text : public Graphic {
  public:
    enum class Align {
        TopLeft,
        Top,
        TopRight,
        Left,
        Center,
        Right,
        BottomLeft,
        Bottom,
        BottomRight
    };

    Text() : Graphic(false) {}
    explicit Text(std::string text, float fontSize = 36.0f)
        : Graphic(false), text_(std::move(text)), fontSize_(fontSize) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    Align alignment() const { return align_; }
    void setAlignment(Align a) { align_ = a; }
    const std::string& font() const { return font_; }
    void setFont(std::string name) { font_ = std::move(name); }
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }

    void paint(UiPaint& paint) const override;

  private:
    std::string text_;
    float fontSize_ = 36.0f;
    Align align_ = Align::Center;
    std::string font_ = "DejaVuSans";
    bool wrap_ = true;
};

}  // namespace bl
