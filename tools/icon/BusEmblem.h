#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/render/Bitmap.h"

namespace bl {

// The game's desktop icon: a yellow bus seen from the side on a rounded blue tile, drawn in
// code so the package needs no image file in the tree.
class BusEmblem {
  public:
    using Color = std::array<std::uint8_t, 4>;
    // Signed distance of a point (in units of the icon's side, 0..1) to a shape; < 0 inside.
    using Shape = std::function<float(float x, float y)>;

    static Bitmap draw(int size);

  private:
    static Shape roundedBox(float left, float top, float right, float bottom, float radius);
    static Shape circle(float cx, float cy, float r);
    // Paints `shape` over `image`, anti-aliased by 4x4 samples a pixel.
    static void paint(Bitmap& image, const Shape& shape, Color color);
    static void paintBus(Bitmap& image);
};

}  // namespace bl
