#include "scenes/BusDesign.h"

#include <algorithm>

namespace bl {

namespace {

// City bus, coach, school bus, double-decker, minibus: five silhouettes (flat front, high floor
// on three axles, bonnet, two decks, short van) and five paint schemes. Fields in the order of
// BusDesign: name; length, width, height, floor, bonnet length and top; window bands, count,
// post pitch, door width; axles, count, wheel radius; roof pod size and z; paint, accent,
// stripe bottom and top; flag stripes; seats; destination sign.
std::array<BusDesign, 5> makeDesigns() {
    // clang-format off
    return {{
        {"City Runner", 11.0f, 2.5f, 3.05f, 0.32f, 0.0f, 0.0f,
         {{{1.05f, 2.55f}, {}}}, 1, 1.6f, 1.2f, {3.3f, -2.6f, 0.0f}, 2, 0.5f,
         {1.6f, 0.28f, 2.6f}, -1.0f,
         {0.05f, 0.55f, 0.52f}, {0.95f, 0.95f, 0.92f}, 0.72f, 0.92f,
         {{{0.05f, 0.55f, 0.52f}, {0.95f, 0.95f, 0.92f}, {0.95f, 0.5f, 0.1f}}},
         {0.12f, 0.25f, 0.55f}, true},
        {"Highway Coach", 12.0f, 2.55f, 3.6f, 0.4f, 0.0f, 0.0f,
         {{{1.85f, 3.2f}, {}}}, 1, 2.0f, 1.0f, {4.0f, -2.9f, -4.2f}, 3, 0.52f,
         {1.8f, 0.22f, 3.0f}, 0.0f,
         {0.08f, 0.16f, 0.45f}, {0.75f, 0.78f, 0.82f}, 1.25f, 1.55f,
         {{{0.08f, 0.16f, 0.45f}, {0.9f, 0.9f, 0.9f}, {0.75f, 0.1f, 0.12f}}},
         {0.55f, 0.08f, 0.1f}, true},
        {"School Bus", 10.0f, 2.45f, 3.0f, 0.45f, 1.6f, 1.35f,
         {{{1.5f, 2.4f}, {}}}, 1, 0.8f, 0.8f, {4.1f, -2.8f, 0.0f}, 2, 0.5f,
         {0.0f, 0.0f, 0.0f}, 0.0f,
         {0.98f, 0.72f, 0.05f}, {0.06f, 0.06f, 0.06f}, 1.08f, 1.2f,
         {{{0.1f, 0.2f, 0.6f}, {0.98f, 0.72f, 0.05f}, {0.1f, 0.2f, 0.6f}}},
         {0.1f, 0.3f, 0.15f}, false},
        {"Twin Deck", 10.4f, 2.5f, 4.2f, 0.3f, 0.0f, 0.0f,
         {{{1.05f, 2.05f}, {2.6f, 3.8f}}}, 2, 1.3f, 1.1f, {3.0f, -2.5f, 0.0f}, 2, 0.5f,
         {0.0f, 0.0f, 0.0f}, 0.0f,
         {0.75f, 0.06f, 0.06f}, {0.95f, 0.88f, 0.7f}, 2.12f, 2.52f,
         {{{0.75f, 0.06f, 0.06f}, {0.95f, 0.95f, 0.95f}, {0.1f, 0.15f, 0.5f}}},
         {0.5f, 0.1f, 0.12f}, true},
        {"Metro Shuttle", 7.2f, 2.3f, 3.0f, 0.4f, 0.9f, 1.15f,
         {{{1.3f, 2.25f}, {}}}, 1, 1.1f, 0.9f, {3.1f, -2.3f, 0.0f}, 2, 0.4f,
         {1.0f, 0.2f, 1.2f}, -1.4f,
         {0.93f, 0.93f, 0.95f}, {0.95f, 0.45f, 0.08f}, 1.08f, 1.24f,
         {{{0.95f, 0.45f, 0.08f}, {0.93f, 0.93f, 0.95f}, {0.2f, 0.6f, 0.2f}}},
         {0.2f, 0.2f, 0.25f}, false},
    }};
    // clang-format on
}

}  // namespace

const BusDesign& BusDesign::of(int index) {
    static const std::array<BusDesign, 5> designs = makeDesigns();
    return designs.at(static_cast<std::size_t>(index));
}

float BusDesign::cabinFloorY() const {
    return std::max(floorY + 0.1f, lowerBand().bottom - 0.75f);
}

glm::vec3 BusDesign::wheelAt(int wheel) const {
    const float side = (wheel % 2 == 0) ? -1.0f : 1.0f;
    // Outer tyre face 2 cm proud of the body side.
    return {side * (halfWidth() - 0.13f), wheelRadius,
            axles.at(static_cast<std::size_t>(wheel / 2))};
}

glm::vec3 BusDesign::steeringAt() const {
    return {-halfWidth() + 0.65f, lowerBand().bottom + 0.12f, cabinFrontZ() - 0.62f};
}

glm::vec3 BusDesign::flagAt() const {
    return {-halfWidth() + 0.25f, height, cabinFrontZ() - 0.35f};
}

}  // namespace bl
