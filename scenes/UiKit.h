#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiRect.h"

namespace bl {

class Button;
class GameObject;
class Image;
class Scene;
class Slider;
class Text;

// The one look every screen shares: rounded panels, bold buttons with white labels, amber
// accents. Positions and sizes are in canvas units (1920x1080), placed at an anchor of the parent.
// Make one kit per scene builder; its generated sprites are shared by the widgets it makes.
class UiKit {
  public:
    struct Palette {
        glm::vec4 panel{0.09f, 0.11f, 0.15f, 0.88f};
        glm::vec4 button{0.13f, 0.47f, 0.86f, 1.0f};
        glm::vec4 accent{0.98f, 0.71f, 0.15f, 1.0f};
        glm::vec4 text{1.0f, 1.0f, 1.0f, 1.0f};
        glm::vec4 muted{0.72f, 0.76f, 0.82f, 1.0f};
    };

    // A banner the ad policy can show on a page: its size and where it sits.
    struct BannerSlot {
        AdSize size;
        AdPosition position;
    };

    UiKit();
    const Palette& palette() const { return palette_; }

    GameObject& canvas(Scene& scene, const std::string& name, int sortOrder = 0);
    GameObject& panel(GameObject& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 position, glm::vec2 size);
    // A full-screen panel (a menu page or a modal cover).
    GameObject& page(GameObject& parent, const std::string& name, bool dim = false);
    Button& button(GameObject& parent, const std::string& name, const std::string& label,
                   glm::vec2 anchor, glm::vec2 position, glm::vec2 size = {380, 110});
    Text& label(GameObject& parent, const std::string& name, const std::string& text,
                glm::vec2 anchor, glm::vec2 position, glm::vec2 size, float fontSize = 40.0f,
                bool bold = false);
    Slider& slider(GameObject& parent, const std::string& name, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, float minValue, float maxValue, float value);
    Image& image(GameObject& parent, const std::string& name, const glm::vec4& color,
                 glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                 std::shared_ptr<Texture> sprite = nullptr);
    // A button on the circle sprite whose label fits its width.
    Button& roundButton(GameObject& parent, const std::string& name, const std::string& label,
                        glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // Shrinks a small button's label so its longest word fits `size`.
    static void fitLabel(Button& b, glm::vec2 size);
    // Lays the page's widgets made after this call out as one box of `designSize` canvas units,
    // clear of every banner slot given, at any window size; a filling box spreads over all the
    // clear room it finds.
    void keepClear(GameObject& page, glm::vec2 designSize, std::vector<BannerSlot> banners,
                   bool fill = false);
    // Where a banner slot lies on a canvas of that size (canvas units).
    static UiRect bannerRect(const BannerSlot& slot, glm::vec2 canvasSize);

    const std::shared_ptr<Texture>& rounded() const { return rounded_; }
    const std::shared_ptr<Texture>& circle() const { return circle_; }

    static std::shared_ptr<Texture> roundedSprite(int size, float radius);

  private:
    Palette palette_;
    std::shared_ptr<Texture> rounded_;
    std::shared_ptr<Texture> circle_;
};

}  // namespace bl
