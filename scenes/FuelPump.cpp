/*
 * Gives a refuelling zone a visible pump. build() gathers boxes and hose links in four mesh
 * builders, one for each paint, and add() turns each into a child with its own mesh and material.
 */
#include "scenes/FuelPump.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace bl {

namespace {

constexpr int kHoseLinks = 14;
constexpr float kHoseThickness = 0.07f;

std::shared_ptr<Material> paint(const std::string& name, const glm::vec3& rgb, bool glow = false) {
    auto m = std::make_shared<Material>(name);
    m->setColor(glm::vec4(rgb, 1.0f));
    if (glow) {
        m->enableKeyword("_EMISSION");
        m->setColor("_EmissionColor", glm::vec4(rgb, 1.0f));
    }
    return m;
}

glm::mat4 at(const glm::vec3& p) {
    return glm::translate(glm::mat4(1.0f), p);
}

void add(GameObject& parent, const char* name, const MeshBuilder& mb,
         std::shared_ptr<Material> material) {
    parent.createChild(name).addComponent<MeshRenderer>(mb.build(std::string("fuelpump_") + name),
                                                        std::move(material));
}

}  // namespace

void FuelPump::hose(MeshBuilder& mb, const glm::vec3& from, const glm::vec3& to, float sag) {
    glm::vec3 last = from;
    for (int i = 1; i <= kHoseLinks; ++i) {
        const float t = static_cast<float>(i) / kHoseLinks;
        const glm::vec3 p = glm::mix(from, to, t) - glm::vec3(0, sag * 4.0f * t * (1.0f - t), 0);
        // The term 4t(1 - t) is 0 at both ends and 1 in the middle, so the hose meets its end
        // points and hangs by the full `sag` halfway: with 0.7, link 7 of 14 ends 0.7 below the
        // straight line.
        mb.beam(last, p, kHoseThickness, 0.02f);
        last = p;
    }
}

void FuelPump::build(GameObject& zone) {
    if (!zone.compareTag("FuelRefill")) return;
    // Cancels the zone's own height, so that kAt counts from world height 0: a zone at 1.5 gives
    // -1.5. This relies on the zone being neither tilted nor scaled.
    const float ground = -zone.transform().position().y;
    GameObject& pump = zone.createChild("fuelpump");
    pump.transform().setLocalPosition(kAt + glm::vec3(0, ground, 0));
    MeshBuilder island, body, panel, hoses;
    island.box({1.3f, 0.18f, 2.6f}, at({0, 0.09f, 0}));
    // The body stands on the island, from 0.18 to 1.93; the cap covers 1.9 to 2.2 and overlaps it
    // slightly, leaving no gap.
    body.box({0.6f, 1.75f, 0.9f}, at({0, 0.18f + 0.875f, 0}));
    body.box({0.7f, 0.3f, 1.0f}, at({0, 2.05f, 0}));
    // The price display on both faces, and the nozzles' holsters.
    for (float side : {-1.0f, 1.0f}) {
        // The body's face is at 0.3 and the display spans 0.29 to 0.33, so it stands out instead
        // of flickering in the same plane.
        panel.box({0.04f, 0.45f, 0.6f}, at({side * 0.31f, 1.45f, 0}));
        panel.box({0.12f, 0.22f, 0.14f}, at({side * 0.36f, kOutletHeight, 0.25f}));
    }
    // The outlet on the lane side, and the far side's hose hanging in its holster.
    body.box({0.1f, 0.1f, 0.1f}, at({0.34f, kOutletHeight, 0}));
    hose(hoses, {-0.33f, kOutletHeight, 0.0f}, {-0.4f, kOutletHeight, 0.25f}, 0.7f);
    add(pump, "island", island, paint("fuelisland", {0.72f, 0.72f, 0.7f}));
    add(pump, "body", body, paint("fuelpumpbody", {0.85f, 0.2f, 0.17f}));
    add(pump, "panel", panel, paint("fuelpanel", {0.1f, 0.35f, 0.5f}, true));
    add(pump, "hose", hoses, paint("fuelhose", {0.08f, 0.08f, 0.09f}));
}

}  // namespace bl
