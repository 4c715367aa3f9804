/*
 * Furnishes a car-wash zone, chosen by tag, with a gantry and spinning brushes: two uprights for
 * "w", and a roller across the top as well for "m" and "n". build places the pieces, brush gives
 * each one a looping animator, and bristles makes the strips. Heights are measured from ground,
 * the zone's local height for world level 0, and gantry and brushes share the constants below, so
 * changing one moves both.
 */
#include "scenes/WashBrushes.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace bl {

namespace {

// Bristles reach to 1.35 of the centre, which leaves a gap of 2.7 between the two brushes.
constexpr float kBrushX = 1.85f;   // lane centre to an upright brush's axis
constexpr float kRadius = 0.5f;    // bristle tips
constexpr float kUpright = 3.5f;   // upright brush length
constexpr float kRollerY = 4.55f;  // its bristles brush the tallest roof
constexpr float kRollerZ = 0.9f;   // just past the gantry's beam
constexpr float kGantryX = 2.75f, kGantryTop = 4.95f;
constexpr int kStrips = 10;
constexpr float kTurn = 0.8f;  // seconds a turn takes

std::shared_ptr<Material> paint(const std::string& name, const glm::vec3& rgb) {
    auto m = std::make_shared<Material>(name);
    m->setColor(glm::vec4(rgb, 1.0f));
    return m;
}

glm::mat4 at(const glm::vec3& p) {
    return glm::translate(glm::mat4(1.0f), p);
}

struct Colours {
    glm::vec3 a, b;
};

// Bristle strips round a y axis of `length`, every other one in the second colour.
void bristles(GameObject& spinner, float length, const Colours& c) {
    MeshBuilder first, second;
    for (int i = 0; i < kStrips; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / kStrips;
        // Ten strips stand 36 degrees apart. Each is pushed out by 0.275 and is 0.45 deep, so it
        // runs from 0.05 to the tip radius of 0.5.
        const glm::mat4 m = glm::rotate(glm::mat4(1.0f), glm::radians(angle), {0, 1, 0}) *
                            at({0.0f, 0.0f, kRadius * 0.55f});
        (i % 2 ? second : first).box({0.22f, length, kRadius * 0.9f}, m);
    }
    spinner.createChild("bristlesA")
        .addComponent<MeshRenderer>(first.build("washbristles"), paint("bristlesA", c.a));
    spinner.createChild("bristlesB")
        .addComponent<MeshRenderer>(second.build("washbristles2"), paint("bristlesB", c.b));
    spinner.createChild("core").addComponent<MeshRenderer>(
        MeshBuilder().cylinder(0.12f, length + 0.3f, 12).build("washcore"),
        paint("washcore", {0.25f, 0.27f, 0.3f}));
}

// A brush whose strips turn about its own y axis, one way or the other, for ever.
GameObject& brush(GameObject& parent, const char* name, float length, float direction,
                  const Colours& c) {
    // Two nested objects: the animator turns only the spinner, so the caller may move and tilt the
    // holder without the clip overwriting it.
    GameObject& holder = parent.createChild(name);
    GameObject& spinner = holder.createChild("spinner");
    bristles(spinner, length, c);
    auto clip = std::make_shared<AnimationClip>("spin", true);
    // Ending at 360, the same pose as 0, lets the loop restart without a jump.
    clip->track("spinner", AnimationClip::Property::Euler,
                {{0.0f, {0, 0, 0}},
                 {kTurn * 0.5f, {0, 180.0f * direction, 0}},
                 {kTurn, {0, 360.0f * direction, 0}}});
    holder.addComponent<Animator>().addState("spin", std::move(clip));
    return holder;
}

// Two thin posts and a beam the uprights hang from; with a roller, a second pair of posts
// just past the first carries its arms.
void gantry(GameObject& parent, float ground, bool roller) {
    MeshBuilder mb;
    for (float side : {-1.0f, 1.0f}) {
        mb.box({0.22f, kGantryTop, 0.22f}, at({side * kGantryX, ground + kGantryTop * 0.5f, 0}));
        // The hanger runs from 3.8, just above the top of the bristles at 3.7, up to the beam at
        // 4.95.
        mb.box({0.1f, kGantryTop - kUpright - 0.3f, 0.1f},
               at({side * kBrushX, ground + (kGantryTop + kUpright + 0.3f) * 0.5f, 0}));
        if (!roller) continue;
        mb.box({0.18f, kRollerY + 0.1f, 0.18f},
               at({side * kGantryX, ground + (kRollerY + 0.1f) * 0.5f, kRollerZ}));
        // Spans 1.45 to 2.75 from the centre, so its inner end overlaps the roller, whose bristles
        // end at 1.55.
        mb.box({kGantryX - kBrushX + 0.4f, 0.16f, 0.16f},
               at({side * (kGantryX + kBrushX - 0.4f) * 0.5f, ground + kRollerY, kRollerZ}));
    }
    mb.box({kGantryX * 2.0f + 0.22f, 0.3f, 0.3f}, at({0, ground + kGantryTop, 0}));
    parent.createChild("gantry").addComponent<MeshRenderer>(
        mb.build(roller ? "washgantry_roller" : "washgantry"),
        paint("washgantry", {0.6f, 0.63f, 0.66f}));
}

Colours coloursOf(const GameObject& zone) {
    if (zone.compareTag("w")) return {{0.15f, 0.45f, 0.9f}, {0.95f, 0.95f, 0.98f}};
    if (zone.compareTag("m")) return {{0.95f, 0.45f, 0.65f}, {0.98f, 0.9f, 0.95f}};
    // Only "n" is left here, because build turns other tags away.
    return {{0.2f, 0.75f, 0.4f}, {0.95f, 0.85f, 0.2f}};
}

}  // namespace

void WashBrushes::build(GameObject& zone) {
    if (!zone.compareTag("w") && !zone.compareTag("m") && !zone.compareTag("n")) return;
    const float ground = -zone.transform().position().y;
    const Colours colours = coloursOf(zone);
    GameObject& set = zone.createChild("brushes");
    const bool roller = !zone.compareTag("w");
    gantry(set, ground, roller);
    for (float side : {-1.0f, 1.0f}) {
        // The left brush gets +1 and the right -1, so they turn in opposite directions.
        GameObject& b = brush(set, side < 0 ? "brushL" : "brushR", kUpright, -side, colours);
        b.transform().setLocalPosition({side * kBrushX, ground + 0.2f + kUpright * 0.5f, 0.0f});
    }
    if (!roller) return;
    GameObject& top = brush(set, "roller", kBrushX * 2.0f - 0.6f, 1.0f, colours);
    top.transform().setLocalPosition({0.0f, ground + kRollerY, kRollerZ});
    // Lays the brush's y axis across the lane, so the same spin clip rolls it.
    top.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
}

}  // namespace bl
