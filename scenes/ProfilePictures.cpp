/*
 * Draws the profile's pictures from small shader functions that turn a point (u, v) into a colour.
 * Both coordinates run from -1 to 1 across the picture and v grows downwards. The helpers in the
 * unnamed namespace each return a closure holding its own copy of the colours, and the public
 * functions pass these closures to PixelArt::draw with a texture name and a size, pairing each
 * result with its caption. Within a shader the first matching test wins, so the order of the tests
 * is the order of the layers, front to back.
 */
#include "scenes/ProfilePictures.h"

#include <algorithm>
#include <cmath>

#include "scenes/PixelArt.h"

namespace bl {

namespace {

using Rgba = PixelArt::Rgba;
constexpr Rgba kClear{0, 0, 0, 0};

// A driver: a face of `skin` under a cap of `cap`, on a round badge.
PixelArt::Shader driver(Rgba skin, Rgba cap, Rgba badge) {
    // The cap is tested before the face because they overlap: the face reaches up to about v =
    // -0.48, well inside the cap's band from -0.62 to -0.22. The face in turn covers the collar,
    // as its lower edge lies at about v = 0.64 and the collar starts at 0.55.
    return [=](float u, float v) -> Rgba {
        const float d = std::hypot(u, v);
        if (d > 0.98f) return kClear;
        const float face = std::hypot(u, (v - 0.08f) * 0.9f);
        // Taking |u| mirrors one eye at u = 0.2 to the other side.
        const bool eye = std::hypot(std::fabs(u) - 0.2f, v - 0.02f) < 0.07f;
        // A thin circle of radius 0.3, of which the v > 0.2 test keeps the lower arc.
        const bool smile = std::fabs(std::hypot(u, v - 0.05f) - 0.3f) < 0.04f && v > 0.2f;
        if (v < -0.22f && v > -0.62f && std::fabs(u) < 0.56f) return cap;     // the cap
        // Reaches further on the right (0.78) than on the left (-0.56), so the cap looks to one
        // side.
        if (v <= -0.1f && v > -0.24f && u > -0.56f && u < 0.78f) return cap;  // its peak
        if (face < 0.5f) return eye || smile ? Rgba{40, 30, 30, 255} : skin;
        if (v > 0.55f && std::fabs(u) < 0.7f) return cap;  // the uniform's collar
        return badge;
    };
}

// Horizontal or vertical stripes, `n` of them.
PixelArt::Shader stripes(std::vector<Rgba> colors, bool vertical) {
    return [=](float u, float v) -> Rgba {
        const float t = ((vertical ? u : v) + 1.0f) / 2.0f;
        // Position t runs from 0 to 1. With three colours, u = 0.5 gives t = 0.75, then 2.25, so
        // stripe 2. At t = 1 the product equals the number of colours, and the min brings it back
        // to the last stripe. The list must hold at least one colour.
        const auto i = std::min(colors.size() - 1, static_cast<std::size_t>(t * colors.size()));
        return colors[i];
    };
}

// A cross of `cross` on `field`, off centre like the northern flags.
PixelArt::Shader nordic(Rgba field, Rgba cross) {
    return [=](float u, float v) -> Rgba {
        // On a 96 x 64 flag the half widths 0.14 and 0.18 come to about 6.7 and 5.8 texels, so the
        // two bars look about equally thick.
        return std::fabs(u + 0.3f) < 0.14f || std::fabs(v) < 0.18f ? cross : field;
    };
}

// A disc of `disc` on `field`.
PixelArt::Shader disc(Rgba field, Rgba spot) {
    // The factor 1.5 matches the 96 x 64 flag: without it the spot would come out as a wide
    // ellipse.
    return [=](float u, float v) -> Rgba { return std::hypot(u * 1.5f, v) < 0.55f ? spot : field; };
}

// Logos: a shape of `color` in a white ring.
PixelArt::Shader logo(int shape, Rgba color) {
    return [=](float u, float v) -> Rgba {
        const float d = std::hypot(u, v);
        if (d > 0.98f) return kClear;
        // The outer band from 0.86 to 0.98 takes the logo's colour, as the shape does; the field
        // between them is near white.
        if (d > 0.86f) return color;
        bool in = false;
        const float a = std::atan2(v, u);
        switch (shape) {
            case 0:
                in = std::fabs(u) + std::fabs(v) < 0.6f;
                break;  // diamond
            case 1:     // star
                in = d < 0.28f + 0.3f * std::pow(std::fabs(std::cos(2.5f * a)), 3.0f);
                break;
            case 2:
                in = std::fabs(d - 0.45f) < 0.12f || std::fabs(u) < 0.08f;
                break;  // wheel
            case 3:
                in = v > -0.5f && v < 0.45f && std::fabs(u) < (0.45f - v) * 0.7f;
                break;
            case 4:
                in = std::fabs(u) < 0.55f && std::fabs(v) < 0.2f;
                break;  // road
            default:
                in = d < 0.5f && !(u > 0.0f && std::fabs(v) < u * 0.6f);
                break;  // a bite
        }
        return in ? color : Rgba{245, 245, 240, 255};
    };
}

}  // namespace

std::shared_ptr<Texture> ProfilePictures::ring() {
    // 64 texels: a 7-texel band inside a corner radius of 16.
    return PixelArt::draw("profile_ring", 64, 64, [](float u, float v) -> Rgba {
        const float x = (std::fabs(u) * 32.0f), y = (std::fabs(v) * 32.0f);  // 0 centre, 32 edge
        const float cx = std::max(x - 16.0f, 0.0f), cy = std::max(y - 16.0f, 0.0f);
        const float out = std::hypot(cx, cy);  // distance past the corner's centre
        // In a corner square the distance is measured round the corner's centre, elsewhere
        // straight from the middle. The very corner (32, 32) gives 16 + 22.6 = 38.6 and stays
        // clear, while (30, 0) gives 30 and falls in the band.
        const float edge = std::max({x > 16.0f && y > 16.0f ? 16.0f + out : std::max(x, y)});
        return edge <= 32.0f && edge > 25.0f ? Rgba{255, 255, 255, 255} : kClear;
    });
}

std::vector<ProfilePictures::Picture> ProfilePictures::avatars() {
    const Rgba badge{42, 98, 170, 255};
    const Rgba skins[] = {{241, 200, 165, 255}, {198, 140, 100, 255}, {120, 80, 56, 255},
                          {250, 214, 180, 255}, {160, 110, 75, 255},  {225, 175, 130, 255}};
    const Rgba caps[] = {{30, 40, 90, 255},   {180, 40, 40, 255}, {30, 120, 70, 255},
                         {230, 170, 30, 255}, {90, 50, 140, 255}, {60, 60, 60, 255}};
    std::vector<Picture> out;
    // One skin and one cap per driver, so both tables need six entries. The caption counts from 1,
    // the texture name from 0.
    for (int i = 0; i < 6; ++i) {
        const std::string name = "avatar" + std::to_string(i);
        out.push_back(
            {"Driver " + std::to_string(i + 1),
             PixelArt::draw("profile_" + name, 96, 96, driver(skins[i], caps[i], badge))});
    }
    return out;
}

std::vector<ProfilePictures::Picture> ProfilePictures::flags() {
    const Rgba red{206, 17, 38, 255}, white{255, 255, 255, 255}, blue{0, 56, 147, 255},
        green{0, 146, 70, 255}, black{20, 20, 20, 255}, gold{255, 206, 0, 255},
        orange{255, 136, 62, 255}, sky{0, 106, 167, 255};
    // The name serves both as the caption and as part of the texture's name, so it must differ
    // from flag to flag.
    const std::vector<std::pair<std::string, PixelArt::Shader>> list{
        {"France", stripes({blue, white, red}, true)},
        {"Italy", stripes({green, white, red}, true)},
        {"Germany", stripes({black, red, gold}, false)},
        {"Netherlands", stripes({red, white, blue}, false)},
        {"Ireland", stripes({green, white, orange}, true)},
        {"Sweden", nordic(sky, gold)},
        {"Japan", disc(white, red)},
        {"Poland", stripes({white, red}, false)},
    };
    std::vector<Picture> out;
    for (const auto& [name, shader] : list)
        out.push_back({name, PixelArt::draw("profile_flag_" + name, 96, 64, shader)});
    return out;
}

std::vector<ProfilePictures::Picture> ProfilePictures::logos() {
    const Rgba colors[] = {{40, 110, 200, 255}, {230, 160, 20, 255}, {60, 60, 70, 255},
                           {30, 150, 90, 255},  {200, 50, 60, 255},  {120, 70, 180, 255}};
    // The order follows the cases of logo(): index i picks the caption, the colour and the shape
    // together, and index 5 falls to the default case.
    const char* names[] = {"Diamond", "Star", "Wheel", "Arrow", "Road", "Moon"};
    std::vector<Picture> out;
    for (int i = 0; i < 6; ++i)
        out.push_back({names[i], PixelArt::draw("profile_logo_" + std::to_string(i), 96, 96,
                                                logo(i, colors[i]))});
    return out;
}

}  // namespace bl
