/*
 * Creates the materials a bus is drawn with and keeps them in one engine system. The constructor
 * fills a table of parts common to every bus, then one Look per bus from the colours in BusDesign,
 * with painted textures for flag, steering wheel and rims. of() returns the installed system or
 * adds it on first use. The accessors hand out the stored pointers, so renderers that use them
 * share the same material objects.
 */
#include "scenes/BusMaterials.h"

#include <string>

#include "platform/core/Engine.h"
#include "scenes/BusDesign.h"
#include "scenes/BusTextures.h"

namespace bl {

namespace {

struct Finish {
    glm::vec4 color;
    float metallic;
    float glossiness;
};

std::shared_ptr<Material> make(const std::string& name, const Finish& f) {
    auto m = std::make_shared<Material>(name);
    m->setColor(f.color);
    m->setFloat("_Metallic", f.metallic);
    m->setFloat("_Glossiness", f.glossiness);
    // Of the shared parts only the glass, with alpha 0.78, takes this branch.
    if (f.color.a < 1.0f) m->setBlend(Material::Blend::Transparent);
    return m;
}

std::shared_ptr<Material> glowing(const std::string& name, const glm::vec3& light) {
    auto m = make(name, {glm::vec4(light, 1.0f), 0.0f, 0.8f});
    m->enableKeyword("_EMISSION");
    // Emission is 85% of the light colour, so the tail light's 0.95 red glows at about 0.81.
    m->setColor("_EmissionColor", glm::vec4(light * 0.85f, 1.0f));
    return m;
}

// Indexed by BusMaterials::Part.
std::shared_ptr<Material> makePart(int part) {
    switch (static_cast<BusMaterials::Part>(part)) {
        case BusMaterials::Part::Glass:
            return make("bus_glass", {{0.03f, 0.05f, 0.07f, 0.78f}, 0.4f, 0.95f});
        case BusMaterials::Part::Chrome:
            return make("bus_chrome", {{0.82f, 0.84f, 0.88f, 1.0f}, 0.9f, 0.85f});
        case BusMaterials::Part::Trim:
            return make("bus_trim", {{0.07f, 0.07f, 0.08f, 1.0f}, 0.0f, 0.35f});
        case BusMaterials::Part::Rubber:
            return make("bus_rubber", {{0.1f, 0.1f, 0.1f, 1.0f}, 0.0f, 0.1f});
        case BusMaterials::Part::Cabin:
            return make("bus_cabin", {{0.28f, 0.29f, 0.31f, 1.0f}, 0.0f, 0.2f});
        case BusMaterials::Part::HeadLight:
            return glowing("bus_headlight", {1.0f, 0.96f, 0.82f});
        case BusMaterials::Part::TailLight:
            return glowing("bus_taillight", {0.95f, 0.06f, 0.04f});
        case BusMaterials::Part::Amber:
            return glowing("bus_amber", {1.0f, 0.62f, 0.05f});
        // Count only sizes the array. A new part needs its own case here, or its slot in parts_
        // stays null.
        case BusMaterials::Part::Count:
            break;
    }
    return nullptr;
}

}  // namespace

BusMaterials& BusMaterials::of(Engine& engine) {
    if (auto* m = engine.system<BusMaterials>()) return *m;
    return engine.addSystem(std::make_unique<BusMaterials>());
}

BusMaterials::BusMaterials() {
    for (std::size_t p = 0; p < parts_.size(); ++p) parts_[p] = makePart(static_cast<int>(p));
    for (int b = 0; b < kBuses; ++b) {
        const BusDesign& d = BusDesign::of(b);
        const std::string n = "bus" + std::to_string(b);
        Look& l = looks_[static_cast<std::size_t>(b)];
        l.paint = make(n + "_paint", {glm::vec4(d.paint, 1.0f), 0.35f, 0.7f});
        l.accent = make(n + "_accent", {glm::vec4(d.accent, 1.0f), 0.3f, 0.6f});
        l.seats = make(n + "_seats", {glm::vec4(d.seats, 1.0f), 0.0f, 0.15f});
        l.flag = make(n + "_flag", {glm::vec4(1.0f), 0.0f, 0.2f});
        // The texture cache is keyed by name, so the bus number keeps one bus from getting
        // another's flag.
        l.flag->setMainTexture(BusTextures::flag(n + "_flag", d.flag));
        l.steering = make(n + "_steering", {glm::vec4(1.0f), 0.1f, 0.4f});
        // Cut-outs between the spokes.
        l.steering->setBlend(Material::Blend::Transparent);
        l.steering->setMainTexture(BusTextures::steering(n + "_steering", {0.1f, 0.08f, 0.07f}));
        l.rims = make(n + "_rims", {glm::vec4(1.0f), 0.8f, 0.75f});
        // Spoke counts for buses 0 to 4 come out as 5, 6, 7, 5, 6.
        l.rims->setMainTexture(BusTextures::rim(n + "_rims", {0.78f, 0.8f, 0.83f}, 5 + b % 3));
    }
}

// Throws std::out_of_range for Part::Count, which is one past the last slot.
const std::shared_ptr<Material>& BusMaterials::part(Part p) const {
    return parts_.at(static_cast<std::size_t>(p));
}

}  // namespace bl
