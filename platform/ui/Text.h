#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace bl {

class Font;

// A text label on the canvas: DejaVu fonts, size in canvas units, colour, alignment, word wrap
// inside its rectangle, and optionally shrinking until it fits there. Not a raycast target
// unless asked.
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

    // How the text lies in a rectangle: its lines, the size they are drawn at (pixels) and the
    // box they cover.
    struct Layout {
        std::vector<std::string> lines;
        float size = 0.0f;
        UiRect block;
        bool fits = true;  // every line within the width and the lines within the height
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
    // Draws smaller than the font size, down to `minFraction` of it, when the text would
    // overflow its rectangle.
    bool shrinkToFit() const { return shrink_; }
    void setShrinkToFit(bool on, float minFraction = 0.4f) {
        shrink_ = on;
        minFraction_ = minFraction;
    }

    // The text in `rect` (window pixels) at `scale` pixels per canvas unit.
    Layout layoutIn(const Font& font, const UiRect& rect, float scale) const;
    void paint(UiPaint& paint) const override;

  private:
    Layout layoutAt(const Font& font, const UiRect& rect, float size) const;
    Layout fitted(const Font& font, const UiRect& rect, float scale) const;

    // The last layout, reused while nothing it depends on changes (labels rarely do).
    struct Cached {
        const Font* font = nullptr;
        std::string text;
        UiRect rect;
        float scale = 0.0f, fontSize = 0.0f;
        int align = 0;
        bool wrap = false, shrink = false;
        float minFraction = 0.0f;
        Layout layout;
    };

    std::string text_;
    float fontSize_ = 36.0f;
    Align align_ = Align::Center;
    std::string font_ = "DejaVuSans";
    bool wrap_ = true;
    bool shrink_ = false;
    float minFraction_ = 0.4f;
    mutable Cached cached_;
};

}  // namespace bl
