/*
 * Draws the icon by layering filled shapes into an RGBA bitmap. Each shape is a signed distance
 * function in units of the icon's side, and paint samples it over the pixels and blends its colour
 * by coverage. Later shapes cover earlier ones, so the order of the paint calls is the stacking
 * order.
 */
#include "tools/icon/BusEmblem.h"

#include <algorithm>
#include <cmath>

namespace bl {

namespace {

constexpr int kSamples = 4;

// The difference is taken as int, so it may be negative: mix(200, 100, 0.25) gives 175.
std::uint8_t mix(std::uint8_t under, std::uint8_t over, float alpha) {
    return static_cast<std::uint8_t>(std::lround(under + (over - under) * alpha));
}

}  // namespace

BusEmblem::Shape BusEmblem::roundedBox(float left, float top, float right, float bottom,
                                       float radius) {
    const float cx = (left + right) / 2, cy = (top + bottom) / 2;
    // Half extents shrunk by the radius: 0.12 to 0.88 with radius 0.07 gives hx = 0.31. At x =
    // 0.88 on the centre line, dx is 0.07 and the distance 0.
    const float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    return [=](float x, float y) {
        const float dx = std::abs(x - cx) - hx, dy = std::abs(y - cy) - hy;
        const float outside = std::hypot(std::max(dx, 0.f), std::max(dy, 0.f));
        return outside + std::min(std::max(dx, dy), 0.f) - radius;
    };
}

BusEmblem::Shape BusEmblem::circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

void BusEmblem::paint(Bitmap& image, const Shape& shape, Color color) {
    // Width scales both axes, so the image must be square.
    const float step = 1.f / (static_cast<float>(image.width) * kSamples);
    for (int py = 0; py < image.height; ++py)
        for (int px = 0; px < image.width; ++px) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    inside += shape(((px * kSamples + sx) + 0.5f) * step,
                                    ((py * kSamples + sy) + 0.5f) * step) < 0;
            if (inside == 0) continue;
            // An opaque colour with 8 of 16 samples inside gets alpha 0.5.
            const float alpha = color[3] / 255.f * inside / (kSamples * kSamples);
            auto* out = &image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4];
            for (int c = 0; c < 3; ++c) out[c] = mix(out[c], color[c], alpha);
            out[3] = mix(out[3], 255, alpha);
        }
}

void BusEmblem::paintBus(Bitmap& image) {
    const Color yellow{255, 196, 37, 255}, glass{170, 222, 255, 255}, tyre{34, 34, 40, 255},
        hub{190, 190, 200, 255}, stripe{214, 92, 34, 255}, lamp{255, 246, 200, 255};
    paint(image, roundedBox(0.12f, 0.26f, 0.88f, 0.72f, 0.07f), yellow);
    paint(image, roundedBox(0.12f, 0.56f, 0.88f, 0.61f, 0.f), stripe);
    for (int w = 0; w < 4; ++w) {
        // Panes repeat every 0.145 and are 0.115 wide; the last ends at 0.72, short of the door at
        // 0.76.
        const float left = 0.17f + w * 0.145f;
        paint(image, roundedBox(left, 0.32f, left + 0.115f, 0.47f, 0.02f), glass);
    }
    paint(image, roundedBox(0.76f, 0.32f, 0.84f, 0.66f, 0.02f), glass);  // the door
    paint(image, roundedBox(0.845f, 0.62f, 0.88f, 0.67f, 0.01f), lamp);
    for (const float cx : {0.30f, 0.68f}) {
        paint(image, circle(cx, 0.72f, 0.085f), tyre);
        paint(image, circle(cx, 0.72f, 0.035f), hub);
    }
}

Bitmap BusEmblem::draw(int size) {
    // Pixels start zeroed, so the corners outside the rounded tile stay transparent.
    Bitmap image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    paint(image, roundedBox(0.02f, 0.02f, 0.98f, 0.98f, 0.18f), Color{28, 74, 150, 255});
    paint(image, roundedBox(0.06f, 0.80f, 0.94f, 0.84f, 0.02f), Color{20, 52, 108, 255});
    paintBus(image);
    return image;
}

}  // namespace bl
