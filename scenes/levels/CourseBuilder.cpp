#include "scenes/levels/CourseBuilder.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/levels/LevelData.h"
#include "scenes/levels/LevelMeshes.h"

namespace bl {

namespace {

const glm::vec3 kHillTop{0.22f, 0.23f, 0.25f};
const glm::vec3 kHillEdge{0.95f, 0.85f, 0.25f};
constexpr float kBelow = 0.5f;      // m the solid reaches under the ground, so no seam shows
constexpr float kEdgeInset = 0.4f;  // m of the painted edge lines from the sides

glm::quat yaw(float radians) {
    return glm::angleAxis(radians, glm::vec3(0.0f, 1.0f, 0.0f));
}

float headingOf(const HillData& h) {
    const glm::vec2 d = h.to - h.from;
    return std::atan2(d.x, d.y);
}

// A solid box of the hill with a mesh of its size; `edges` paints a line down each side of its
// top face.
GameObject& slab(GameObject& hill, const std::string& name, const glm::vec3& center, float pitch,
                 const glm::vec3& size, LevelMeshes& m) {
    GameObject& g = hill.createChild(name);
    g.transform().setLocalPosition(center);
    g.transform().setLocalRotation(glm::angleAxis(pitch, glm::vec3(1.0f, 0.0f, 0.0f)));
    g.addComponent<BoxCollider>(size);
    const std::string key = "hill_" + std::to_string(size.x) + "_" + std::to_string(size.y) + "_" +
                            std::to_string(size.z);
    g.addComponent<MeshRenderer>(m.mesh(key, [&] { return MeshBuilder::makeBox(size); }),
                                 m.material(kHillTop, 0.1f));
    const glm::vec3 line{0.2f, 0.02f, size.z};
    const std::string lineKey = "hill_edge_" + std::to_string(size.z);
    for (float side : {-1.0f, 1.0f}) {
        GameObject& e = g.createChild(side < 0 ? "edgeL" : "edgeR");
        e.transform().setLocalPosition(
            {side * (size.x * 0.5f - kEdgeInset), size.y * 0.5f + 0.01f, 0.0f});
        e.addComponent<MeshRenderer>(m.mesh(lineKey, [&] { return MeshBuilder::makeBox(line); }),
                                     m.material(kHillEdge, 0.1f));
    }
    return g;
}

// One ramp: its top face from height 0 at `start` to `rise` at `start` + `run` along the hill
// (negative `run` climbs toward the hill's start). Thick enough that no gap opens under it.
void ramp(GameObject& hill, const std::string& name, const HillData& h, float start, float run,
          LevelMeshes& m) {
    const float len = std::hypot(h.ramp, h.rise);
    const float angle = std::atan2(h.rise, h.ramp);
    const float thick = h.rise + kBelow;
    const float pitch = run > 0.0f ? -angle : angle;
    const glm::vec3 up{0.0f, std::cos(angle), run > 0.0f ? -std::sin(angle) : std::sin(angle)};
    const glm::vec3 mid{0.0f, h.rise * 0.5f, start + run * 0.5f};
    slab(hill, name, mid - up * (thick * 0.5f), pitch, {h.width, thick, len}, m);
}

// The slope under plan point `p` as a tilt of the flat ground, or none off the ramps.
glm::quat tiltAt(const HillData& h, glm::vec2 p) {
    const float len = h.length();
    const glm::vec2 dir = (h.to - h.from) / len;
    const float along = glm::dot(p - h.from, dir);
    const float angle = std::atan2(h.rise, h.ramp);
    float pitch = 0.0f;
    if (along < h.ramp)
        pitch = -angle;
    else if (along > len - h.ramp)
        pitch = angle;
    const glm::vec3 right{dir.y, 0.0f, -dir.x};
    return glm::angleAxis(pitch, right);
}

// Zones standing on a hill get their ground mark laid on its surface.
void markOnHill(GameObject& zones, const HillData& h) {
    for (const auto& child : zones.children()) {
        GameObject* mark = child->findChild("plane colou f");
        if (!mark) continue;
        const glm::vec3 at = child->transform().position();
        const glm::vec2 plan(at.x, at.z);
        const float height = h.heightAt(plan);
        if (height <= 0.0f) continue;
        mark->transform().setPositionAndRotation({at.x, height + 0.05f, at.z},
                                                 tiltAt(h, plan) * child->transform().rotation());
    }
}

// The objects a member name stands for: every direct child of the root or of its object folders
// with that name (props of one prefab may share a name).
std::vector<GameObject*> named(GameObject& root, const std::string& name) {
    std::vector<GameObject*> out;
    auto scan = [&](GameObject& folder) {
        for (const auto& c : folder.children())
            if (c->name() == name) out.push_back(c.get());
    };
    scan(root);
    for (const char* folder : {"Zones", "Props", "Hills"})
        if (GameObject* f = root.findChild(folder)) scan(*f);
    return out;
}

}  // namespace

void CourseBuilder::hills(const LevelData& level, GameObject& root, LevelMeshes& meshes) {
    if (level.hills.empty()) return;
    GameObject& folder = root.createChild("Hills");
    for (const HillData& h : level.hills) {
        GameObject& hill = folder.createChild(h.name);
        hill.transform().setLocalPosition({h.from.x, 0.0f, h.from.y});
        hill.transform().setLocalRotation(yaw(headingOf(h)));
        const float len = h.length();
        ramp(hill, "up", h, 0.0f, h.ramp, meshes);
        const float top = len - 2.0f * h.ramp;
        if (top > 0.01f)
            slab(hill, "top", {0.0f, (h.rise - kBelow) * 0.5f, len * 0.5f}, 0.0f,
                 {h.width, h.rise + kBelow, top}, meshes);
        ramp(hill, "down", h, len, -h.ramp, meshes);
        if (GameObject* zones = root.findChild("Zones")) markOnHill(*zones, h);
    }
}

void CourseBuilder::groups(const LevelData& level, GameObject& root) {
    std::map<std::string, GameObject*> made;
    for (const GroupData& g : level.groups) made[g.name] = &root.createChild(g.name);
    for (const GroupData& g : level.groups)
        for (const std::string& member : g.members)
            for (GameObject* o : named(root, member))
                if (o != made[g.name]) o->setParent(made[g.name], true);
}

}  // namespace bl
