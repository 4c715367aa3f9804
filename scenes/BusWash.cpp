/*
 * Bakes the rocking of the bus body into keyframes and leaves them on a disabled Animator. Two
 * sines of different periods, faded in and out by one half-sine, are added to the body's resting
 * angles; the track then finds the body by its name.
 */
#include "scenes/BusWash.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "scenes/BusDesign.h"

namespace bl {

namespace {

constexpr float kKeyStep = 0.2f;
constexpr float kRockPeriod = 1.7f, kPitchPeriod = 2.9f;
constexpr float kRollDegrees = 1.4f, kPitchDegrees = 0.5f;

}  // namespace

void BusWash::build(GameObject& bus, const BusDesign& d) {
    // The first child is taken as the body, so it has to be attached before this runs.
    if (bus.children().empty()) return;
    GameObject& body = *bus.children().front();
    const glm::vec3 rest = body.transform().localEulerAngles();
    // Taller bodies lean less for the same push.
    const float lean = kRollDegrees * 3.0f / d.height;
    std::vector<AnimationClip::Key> keys;
    for (float t = 0.0f; t < kPass; t += kKeyStep) {
        // Rising from rest and settling back, so the pass starts and ends level.
        const float envelope = std::sin(3.14159265f * t / kPass);
        const float roll = lean * envelope * std::sin(6.2831853f * t / kRockPeriod);
        const float pitch = kPitchDegrees * envelope * std::sin(6.2831853f * t / kPitchPeriod);
        keys.push_back({t, rest + glm::vec3(pitch, 0.0f, roll)});
    }
    // The loop takes only times below kPass, so this key ends the clip at exactly 13 s and at
    // rest.
    keys.push_back({kPass, rest});
    auto clip = std::make_shared<AnimationClip>("wash");
    clip->track(body.name(), AnimationClip::Property::Euler, std::move(keys));
    Animator& a = bus.addComponent<Animator>();
    a.addState("wash", std::move(clip));
    a.setEnabled(false);
}

}  // namespace bl
