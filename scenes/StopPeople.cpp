#include "scenes/StopPeople.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace bl {

namespace {

constexpr float kHip = 0.9f, kStep = 0.45f, kSwing = 28.0f;
const glm::vec4 kSkin{0.86f, 0.67f, 0.52f, 1.0f};

std::shared_ptr<Material> flat(const std::string& name, const glm::vec4& rgba) {
    auto m = std::make_shared<Material>(name);
    m->setColor(rgba);
    return m;
}

glm::mat4 at(const glm::vec3& p) {
    return glm::translate(glm::mat4(1.0f), p);
}

float headingOf(const glm::vec3& from, const glm::vec3& to) {
    return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

void leg(GameObject& person, const char* name, float side, const glm::vec4& trousers) {
    GameObject& g = person.createChild(name);
    g.transform().setLocalPosition({side * 0.12f, kHip, 0.0f});
    g.addComponent<MeshRenderer>(
        MeshBuilder().box({0.17f, kHip, 0.2f}, at({0, -kHip * 0.5f, 0})).build("person_leg"),
        flat("trousers", trousers));
}

// Legs swinging in opposite phase, one key per step, for `seconds`.
void swingLegs(AnimationClip& clip, float seconds) {
    std::vector<AnimationClip::Key> left, right;
    int i = 0;
    for (float t = 0.0f; t < seconds; t += kStep, ++i) {
        const float a = (i % 2 ? kSwing : -kSwing);
        left.push_back({t, {a, 0, 0}});
        right.push_back({t, {-a, 0, 0}});
    }
    left.push_back({seconds, {0, 0, 0}});
    right.push_back({seconds, {0, 0, 0}});
    clip.track("legL", AnimationClip::Property::Euler, left);
    clip.track("legR", AnimationClip::Property::Euler, right);
}

}  // namespace

GameObject& StopPeople::person(GameObject& parent, const std::string& name, const Look& look) {
    GameObject& p = parent.createChild(name);
    MeshBuilder body;
    body.box({0.46f, 0.62f, 0.26f}, at({0, kHip + 0.33f, 0}));
    body.box({0.12f, 0.55f, 0.12f}, at({0.3f, kHip + 0.3f, 0}));
    body.box({0.12f, 0.55f, 0.12f}, at({-0.3f, kHip + 0.3f, 0}));
    p.createChild("body").addComponent<MeshRenderer>(body.build("person_body"),
                                                     flat("shirt", look.shirt));
    p.createChild("head").addComponent<MeshRenderer>(
        MeshBuilder().sphere(0.14f, 6, 10, at({0, kHip + 0.82f, 0})).build("person_head"),
        flat("skin", kSkin));
    leg(p, "legL", -1.0f, look.trousers);
    leg(p, "legR", 1.0f, look.trousers);
    return p;
}

GameObject& StopPeople::walker(GameObject& parent, const std::string& name, const Look& look,
                               const glm::vec3& from, const glm::vec3& to, float seconds) {
    GameObject& p = person(parent, name, look);
    p.transform().setLocalPosition(from);
    p.transform().setLocalEulerAngles({0.0f, headingOf(from, to), 0.0f});
    auto clip = std::make_shared<AnimationClip>("walk");
    clip->track("", AnimationClip::Property::Position, {{0.0f, from}, {seconds, to}});
    swingLegs(*clip, seconds);
    p.addComponent<Animator>().addState("walk", std::move(clip));
    return p;
}

GameObject& StopPeople::mechanic(GameObject& parent, const glm::vec3& where, float heading) {
    GameObject& p = person(parent, "mechanic", {{0.2f, 0.3f, 0.55f, 1}, {0.2f, 0.3f, 0.55f, 1}});
    p.transform().setLocalPosition(where);
    p.transform().setLocalEulerAngles({0.0f, heading, 0.0f});
    auto pose = [&](const char* name, float drop, float bend) {
        auto clip = std::make_shared<AnimationClip>(name);
        clip->track("body", AnimationClip::Property::Position, {{0.0f, {0, -drop, 0}}});
        clip->track("head", AnimationClip::Property::Position, {{0.0f, {0, -drop, 0}}});
        clip->track("legL", AnimationClip::Property::Euler, {{0.0f, {-bend, 0, 0}}});
        clip->track("legR", AnimationClip::Property::Euler, {{0.0f, {-bend, 0, 0}}});
        return clip;
    };
    Animator& a = p.addComponent<Animator>();
    a.addState("stand", pose("stand", 0.0f, 0.0f));
    a.addState("crouch", pose("crouch", 0.45f, 70.0f));
    a.addState("idle", pose("idle", 0.0f, 0.0f));
    a.addTransition("stand", "crouch", "Crouch", true);
    a.addTransition("crouch", "idle", "idle", true);
    return p;
}

}  // namespace bl
