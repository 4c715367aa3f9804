/*
 * Builds keyframe tracks and applies them to an object tree. track() sorts and stores keys and
 * returns the clip for chaining; sample() finds each track's target and writes the value from
 * valueAt() to its local transform. valueAt() needs keys that are present and sorted, which
 * track() ensures.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/GameObject.h"

namespace bl {

AnimationClip& AnimationClip::track(std::string path, Property property, std::vector<Key> keys) {
    if (keys.empty()) throw std::invalid_argument("clip " + name_ + ": a track needs keys");
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    // The longest track sets the clip's length; shorter ones hold their last value until then.
    length_ = std::max(length_, keys.back().time);
    tracks_.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

glm::vec3 AnimationClip::valueAt(const Track& track, float time) {
    const auto& k = track.keys;
    if (time <= k.front().time) return k.front().value;
    if (time >= k.back().time) return k.back().value;
    // The early returns ensure that a later key and a predecessor both exist. With keys at 0, 1
    // and 3, time 2 picks b at 3 and a at 1, a blend of 0.5.
    const auto next = std::upper_bound(k.begin(), k.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    return span <= 0.0f ? b.value : glm::mix(a.value, b.value, (time - a.time) / span);
}

void AnimationClip::sample(GameObject& root, float time) const {
    // With length 2, time 5 samples at 1, and time 2 wraps to 0. A zero length is kept out because
    // fmod would give NaN.
    if (loop_ && length_ > 0.0f) time = std::fmod(time, length_);
    for (const Track& t : tracks_) {
        GameObject* target = t.path.empty() ? &root : root.findPath(t.path);
        if (!target) continue;
        const glm::vec3 v = valueAt(t, time);
        switch (t.property) {
            case Property::Position:
                target->transform().setLocalPosition(v);
                break;
            case Property::Euler:
                target->transform().setLocalEulerAngles(v);
                break;
            case Property::Scale:
                target->transform().setLocalScale(v);
                break;
        }
    }
}

}  // namespace bl
