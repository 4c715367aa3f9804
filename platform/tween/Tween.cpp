#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Graphic.h"

namespace bl {

namespace {
// Progress that lands within this of an end counts as there, so that a whole number of frames
// ends the tween on that frame despite rounding in the sums of frame times.
constexpr double kEndSlack = 1e-9;
}  // namespace

void Tween::playForward() {
    play(true);
}

void Tween::playBackwards() {
    play(false);
}

void Tween::playFromStart() {
    progress_ = 0.0;
    apply();
    play(true);
}

glm::vec4 Tween::value() const {
    const auto eased = static_cast<float>(Easing::apply(curve, progress_));
    return from + (to - from) * eased;
}

void Tween::play(bool forward) {
    forward_ = forward;
    playing_ = true;
}

void Tween::everyFrame() {
    if (!playing_) return;
    const double step = duration > 0.0 ? engine().time().deltaTime() / duration : 1.0;
    progress_ = std::clamp(progress_ + (forward_ ? step : -step), 0.0, 1.0);
    if (progress_ > 1.0 - kEndSlack) progress_ = 1.0;
    if (progress_ < kEndSlack) progress_ = 0.0;
    apply();
    if (progress_ == (forward_ ? 1.0 : 0.0)) playing_ = false;
}

void Tween::apply() {
    const glm::vec4 v = value();
    switch (property) {
        case Property::Move:
            transform().setLocalPosition(glm::vec3(v));
            break;
        case Property::Scale:
            transform().setLocalScale(glm::vec3(v));
            break;
        case Property::Fade:
            if (auto* g = gameObject().getComponent<Graphic>()) {
                glm::vec4 c = g->color();
                c.a = v.w;
                g->setColor(c);
            }
            break;
        case Property::Colour:
            if (auto* g = gameObject().getComponent<Graphic>()) g->setColor(v);
            break;
    }
}

}  // namespace bl
