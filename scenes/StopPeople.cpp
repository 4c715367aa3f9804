/*
 * Builds box-and-sphere people and the animation clips that move them. person makes the figure;
 * walker turns a list of timed points into one clip with tracks for position, heading, leg swing
 * and scale, and mechanic adds three fixed poses with transitions. Tracks find the body parts by
 * child name, so renaming "body", "head", "legL" or "legR" in one place breaks the clips. Route
 * points must be in rising time order.
 */
#include "scenes/StopPeople.h"

#include <algorithm>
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

// Hip height, seconds from one step key to the next, and swing angle in degrees.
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

// Degrees about y, with 0 along +z and 90 along +x.
float headingOf(const glm::vec3& from, const glm::vec3& to) {
    return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

void leg(GameObject& person, const char* name, float side, const glm::vec4& trousers) {
    GameObject& g = person.createChild(name);
    // The leg's origin is at the hip and its box hangs below, so turning the child swings the
    // foot.
    g.transform().setLocalPosition({side * 0.12f, kHip, 0.0f});
    g.addComponent<MeshRenderer>(
        MeshBuilder().box({0.17f, kHip, 0.2f}, at({0, -kHip * 0.5f, 0})).build("person_leg"),
        flat("trousers", trousers));
}

constexpr float kTurn = 0.4f;    // seconds a standing person takes to face the next way
constexpr float kFade = 0.2f;    // seconds to go out of or come into sight at the door
constexpr float kGone = 0.001f;  // out of sight: shrunk to nothing inside the door

// A pair with no distance or no elapsed time counts as standing, so it adds neither heading nor
// steps.
bool moves(const StopPeople::Point& a, const StopPeople::Point& b) {
    return glm::distance(a.at, b.at) > 1e-3f && b.time > a.time;
}

// Headings unwrapped so that a turn never goes the long way round.
std::vector<AnimationClip::Key> headings(const std::vector<StopPeople::Point>& route) {
    std::vector<AnimationClip::Key> keys;
    float prev = 0.0f;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const StopPeople::Point &a = route[i], &b = route[i + 1];
        if (!moves(a, b)) continue;
        float h = headingOf(a.at, b.at);
        if (keys.empty()) {
            // Already facing the first walk's way at time 0, even if the person stands for a while
            // first.
            keys.push_back({0.0f, {0, h, 0}});
        } else {
            // From 170 to -170 the remainder is 20, so the key says 190 rather than turning back
            // through 340 degrees.
            h = prev + std::remainder(h - prev, 360.0f);
            const float turn = std::max(a.time - kTurn, keys.back().time);
            // After a stand that ends at 5 s, the old heading is held to 4.6 and the new one
            // reached at 5. Straight after another leg the last key is already at a.time, so
            // neither key is added and times keep rising.
            if (turn > keys.back().time) keys.push_back({turn, {0, prev, 0}});
            if (a.time > keys.back().time) keys.push_back({a.time, {0, h, 0}});
        }
        keys.push_back({b.time, {0, h, 0}});
        prev = h;
    }
    if (keys.empty()) keys.push_back({0.0f, {0, 0, 0}});
    return keys;
}

// Legs swinging in opposite phase, one key per step, while the person walks; still otherwise.
void swingLegs(AnimationClip& clip, const std::vector<StopPeople::Point>& route) {
    std::vector<AnimationClip::Key> left, right;
    // Both lists get their keys together, so checking the left one is enough to keep times
    // strictly rising in both.
    auto still = [&](float t) {
        if (!left.empty() && left.back().time >= t) return;
        left.push_back({t, {0, 0, 0}});
        right.push_back({t, {0, 0, 0}});
    };
    still(0.0f);
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const StopPeople::Point &a = route[i], &b = route[i + 1];
        still(a.time);
        if (!moves(a, b)) continue;
        int n = 0;
        // Walking from 0 to 2 s gives keys at 0.225, 0.675, 1.125 and 1.575, left leg first at -28
        // and then +28. Stopping a quarter step early leaves room for the closing rest key.
        for (float t = a.time + kStep * 0.5f; t < b.time - kStep * 0.25f; t += kStep, ++n) {
            const float s = (n % 2 ? kSwing : -kSwing);
            left.push_back({t, {s, 0, 0}});
            right.push_back({t, {-s, 0, 0}});
        }
        still(b.time);
    }
    clip.track("legL", AnimationClip::Property::Euler, left);
    clip.track("legR", AnimationClip::Property::Euler, right);
}

void visibility(AnimationClip& clip, const StopPeople::Route& route) {
    const glm::vec3 gone(kGone), shown(1.0f);
    std::vector<AnimationClip::Key> keys;
    // With shownFrom 3 the figure stays shrunk until 2.8 and is full size at 3; the default of 0
    // needs a single key.
    if (route.shownFrom > 0.0f)
        keys = {{0.0f, gone},
                {std::max(route.shownFrom - kFade, 0.0f), gone},
                {route.shownFrom, shown}};
    else
        keys = {{0.0f, shown}};
    // The default is infinity, which must not become a key time.
    if (std::isfinite(route.shownUntil))
        keys.insert(keys.end(), {{route.shownUntil, shown}, {route.shownUntil + kFade, gone}});
    clip.track("", AnimationClip::Property::Scale, keys);
}

}  // namespace

GameObject& StopPeople::person(GameObject& parent, const std::string& name, const Look& look) {
    GameObject& p = parent.createChild(name);
    MeshBuilder body;
    body.box({0.46f, 0.62f, 0.26f}, at({0, kHip + 0.33f, 0}));
    body.box({0.12f, 0.55f, 0.12f}, at({0.3f, kHip + 0.3f, 0}));
    body.box({0.12f, 0.55f, 0.12f}, at({-0.3f, kHip + 0.3f, 0}));
    // Heights are built into the body and head meshes while the children stay at the origin, so
    // the mechanic's poses can lower both with one offset.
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
                               const Route& route) {
    GameObject& p = person(parent, name, look);
    std::vector<AnimationClip::Key> where;
    for (const Point& point : route.points) where.push_back({point.time, point.at});
    auto clip = std::make_shared<AnimationClip>("walk");
    clip->track("", AnimationClip::Property::Position, where);
    clip->track("", AnimationClip::Property::Euler, headings(route.points));
    swingLegs(*clip, route.points);
    visibility(*clip, route);
    // Posed as at the start before the animator first runs.
    clip->sample(p, 0.0f);
    p.addComponent<Animator>().addState("walk", std::move(clip));
    return p;
}

GameObject& StopPeople::walker(GameObject& parent, const std::string& name, const Look& look,
                               const glm::vec3& from, const glm::vec3& to, float seconds) {
    return walker(parent, name, look, Route{{{from, 0.0f}, {to, seconds}}});
}

GameObject& StopPeople::mechanic(GameObject& parent, const glm::vec3& where, float heading) {
    GameObject& p = person(parent, "mechanic", {{0.2f, 0.3f, 0.55f, 1}, {0.2f, 0.3f, 0.55f, 1}});
    p.transform().setLocalPosition(where);
    p.transform().setLocalEulerAngles({0.0f, heading, 0.0f});
    // Each clip has single keys at time 0, so it holds a pose instead of playing a movement.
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
