/*
 * Builds the town's people from the figure the bus stops use and gives them keyframe animation
 * made in code. `figure` regroups the parts so that clips need only drive "upper", "legL" and
 * "legR"; `swing` and `hold` make key lists, and `still`, `moving`, `stride` and `burpee` combine
 * them into clips. Bystanders get theirs as animator states, soldiers as clips of an animation
 * player.
 */
#include "scenes/AmbientPeople.h"

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/AnimationPlayer.h"
#include "platform/render/Animator.h"
#include "scenes/SceneLayers.h"
#include "scenes/StopPeople.h"

namespace bl {

namespace {

using Keys = std::vector<AnimationClip::Key>;
using Clip = std::shared_ptr<AnimationClip>;
using P = AnimationClip::Property;

// `bystander` wraps its look number over this table, so rows can be added or removed without
// touching the callers.
const StopPeople::Look kLooks[] = {
    {{0.85f, 0.25f, 0.2f, 1}, {0.2f, 0.22f, 0.3f, 1}},
    {{0.2f, 0.5f, 0.85f, 1}, {0.3f, 0.3f, 0.3f, 1}},
    {{0.95f, 0.8f, 0.25f, 1}, {0.25f, 0.3f, 0.5f, 1}},
    {{0.3f, 0.7f, 0.4f, 1}, {0.15f, 0.15f, 0.2f, 1}},
    {{0.9f, 0.9f, 0.9f, 1}, {0.4f, 0.3f, 0.25f, 1}},
    {{0.6f, 0.3f, 0.7f, 1}, {0.2f, 0.2f, 0.25f, 1}},
};
const StopPeople::Look kSoldier{{0.33f, 0.4f, 0.22f, 1}, {0.28f, 0.33f, 0.2f, 1}};

// A back-and-forth of `a` and `b` every `half` seconds, for `cycles` cycles.
Keys swing(glm::vec3 a, glm::vec3 b, float half, int cycles = 1) {
    // The count of keys is odd, so the list ends on `a` where it began and the loop closes without
    // a jump: a half of 0.3 gives `a` at 0, `b` at 0.3 and `a` at 0.6.
    Keys k;
    for (int i = 0; i <= 2 * cycles; ++i) k.push_back({half * i, i % 2 ? b : a});
    return k;
}

// Two equal keys, so the value stays constant. With a zero vector the track is dropped by `upper`
// or `legs`.
Keys hold(glm::vec3 v) {
    return {{0.0f, v}, {1.0f, v}};
}

// The comparison is exact: a pose that is constant but not zero, such as bent legs, still counts
// as movement and keeps its track.
bool resting(const Keys& keys) {
    for (const auto& k : keys)
        if (k.value != glm::vec3(0.0f)) return false;
    return true;
}

// The body and head move together under "upper" (at the figure's feet). A track that would
// only hold the rest pose is left out: every track costs a sample on every frame.
void upper(AnimationClip& c, const Keys& position, const Keys& euler) {
    if (!resting(position)) c.track("upper", P::Position, position);
    if (!resting(euler)) c.track("upper", P::Euler, euler);
}

void legs(AnimationClip& c, const Keys& left, const Keys& right) {
    if (!resting(left)) c.track("legL", P::Euler, left);
    if (!resting(right)) c.track("legR", P::Euler, right);
}

// Puts the stops' figure's body and head under one "upper" part the clips move.
GameObject& figure(GameObject& parent, const std::string& name, const StopPeople::Look& look) {
    GameObject& p = StopPeople::person(parent, name, look);
    GameObject& up = p.createChild("upper");
    // The parts keep their local pose under the new parent, which sits at the figure's origin, so
    // they do not shift. The legs stay outside and can swing on their own.
    for (const char* part : {"body", "head"})
        if (GameObject* g = p.findChild(part)) g->setParent(&up, false);
    return p;
}

Clip make(const char* name) {
    return std::make_shared<AnimationClip>(name, true);
}

// A fixed pose that breathes: the upper part rises 0.015 and sinks again within 2.4 seconds. For
// "Sitting" it moves between -0.45 and -0.435 while both legs stay bent at -90 degrees.
Clip still(const char* name, glm::vec3 drop, glm::vec3 turn, glm::vec3 legBend) {
    Clip c = make(name);
    upper(*c, swing(drop, drop + glm::vec3(0, 0.015f, 0), 1.2f), hold(turn));
    legs(*c, hold(legBend), hold(legBend));
    return c;
}

Clip moving(const char* name, Keys position, Keys euler) {
    Clip c = make(name);
    upper(*c, std::move(position), std::move(euler));
    // Zero keys, so no leg tracks come out of this call.
    legs(*c, hold({}), hold({}));
    return c;
}

// The body bobs once per step, twice per leg cycle. For "Walk" the legs swap at 0.45 and return at
// 0.9, while the body is highest at 0.225 and 0.675, when the legs pass each other. Both tracks
// must last 2 * `half`, or the loop would drift out of step. The lean is a tenth of the leg angle,
// 2.8 degrees here.
Clip stride(const char* name, float half, float angle, float bob) {
    Clip c = make(name);
    upper(*c, swing({}, {0, bob, 0}, half * 0.5f, 2), hold({angle * 0.1f, 0, 0}));
    legs(*c, swing({angle, 0, 0}, {-angle, 0, 0}, half),
         swing({-angle, 0, 0}, {angle, 0, 0}, half));
    return c;
}

// Down by 0.4 seconds, held low until 0.8, upright by 1.2, then a rest until 1.6. The legs have no
// key at 0.8, so they begin to straighten while the body is still down.
Clip burpee() {
    Clip c = make("Burpee");
    upper(*c, {{0, {}}, {0.4f, {0, -0.5f, 0}}, {0.8f, {0, -0.5f, 0}}, {1.2f, {}}, {1.6f, {}}},
          {{0, {}}, {0.4f, {30, 0, 0}}, {0.8f, {70, 0, 0}}, {1.2f, {}}, {1.6f, {}}});
    legs(*c, {{0, {}}, {0.4f, {-80, 0, 0}}, {1.2f, {}}, {1.6f, {}}},
         {{0, {}}, {0.4f, {-80, 0, 0}}, {1.2f, {}}, {1.6f, {}}});
    return c;
}

// The clip's name becomes the state's name in `bystander`, so a rename here changes what a script
// has to play.
std::vector<Clip> bystanderStates() {
    const glm::vec3 seat{0, -0.45f, 0}, bent{-90, 0, 0};
    return {
        still("Idle", {}, {}, {}),
        moving("Cheering", swing({}, {0, 0.25f, 0}, 0.3f), hold({})),
        moving("CheeringA", swing({}, {0, 0.15f, 0}, 0.25f), swing({0, 0, -8}, {0, 0, 8}, 0.25f)),
        moving("Clapping", swing({}, {0, 0.03f, 0}, 0.15f), swing({}, {5, 0, 0}, 0.15f)),
        moving("ClappingA", swing({}, {0, 0.06f, 0}, 0.18f), hold({})),
        still("Sitting", seat, {}, bent),
        still("SittingA", seat, {-8, 0, 0}, bent),
        moving("Pistol", hold({}), swing({0, -25, 0}, {0, 25, 0}, 1.5f)),
        moving("Rifle", hold({}), swing({10, -15, 0}, {10, 15, 0}, 1.2f)),
        moving("Shaking", hold({}), swing({0, 0, -6}, {0, 0, 6}, 0.12f)),
        moving("ShakingA", hold({}), swing({0, -10, 0}, {0, 10, 0}, 0.12f)),
    };
}

// Builds a new set on every call, so soldiers do not share clip objects.
std::vector<Clip> soldierClips() {
    return {
        still("Idle1", {}, {}, {}),
        moving("Idle2", hold({}), swing({0, -30, 0}, {0, 30, 0}, 2.0f)),
        moving("Idle3", hold({}), swing({0, 0, -4}, {0, 0, 4}, 1.5f)),
        still("Sit", {0, -0.45f, 0}, {}, {-90, 0, 0}),
        stride("Walk", 0.45f, 28.0f, 0.03f),
        stride("Run", 0.25f, 45.0f, 0.08f),
        burpee(),
        still("Bent", {}, {40, 0, 0}, {}),
    };
}

}  // namespace

GameObject& AmbientPeople::bystander(GameObject& parent, const std::string& name, int look) {
    GameObject& p = figure(parent, name, kLooks[look % std::size(kLooks)]);
    Animator& a = p.addComponent<Animator>();
    for (Clip& c : bystanderStates()) a.addState(c->name(), c);
    SceneLayers::setLayer(p, SceneLayers::kPeople);
    return p;
}

GameObject& AmbientPeople::soldier(GameObject& parent, const std::string& name) {
    GameObject& p = figure(parent, name, kSoldier);
    AnimationPlayer& a = p.addComponent<AnimationPlayer>();
    for (Clip& c : soldierClips()) a.addClip(c);
    SceneLayers::setLayer(p, SceneLayers::kPeople);
    return p;
}

}  // namespace bl
