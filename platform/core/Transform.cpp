/*
 * Computes local and world placement for objects in a hierarchy, along with the Euler conversions
 * and movement helpers built on it. Setters write only local values and then mark the transform
 * and its descendants dirty; world values are worked out on the next read, pulling from the parent
 * upwards. World setters first convert their input into the parent's space. The world matrix is
 * cached behind a dirty flag, the world rotation behind a version number, so any direct write to a
 * local field must be followed by markWorldDirty.
 */
#include "platform/core/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"

namespace bl {

namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// sin and cos together: quadrant reduction and short minimax polynomials (float accuracy).
// Several times faster than the library pair; transforms are set by the thousand each frame.
inline void sinCos(float x, float& s, float& c) {
    constexpr float kTwoOverPi = 0.63661977236758134f;
    // Pi/2 is split into a rounded part and a small correction; subtracting them in turn keeps
    // digits in the remainder that a single float constant would lose.
    constexpr float kPiOver2Hi = 1.5707963705062866f;
    constexpr float kPiOver2Lo = -4.3711388286737929e-08f;
    const float scaled = x * kTwoOverPi;
    // Rounds half away from zero like a sign test would (-0 also gives 0), without a branch.
    const int q = static_cast<int>(scaled + std::copysign(0.5f, scaled));
    const float qf = static_cast<float>(q);
    const float r = (x - qf * kPiOver2Hi) - qf * kPiOver2Lo;
    const float r2 = r * r;
    const float sr =
        r + r * r2 * (-1.6666654611e-1f + r2 * (8.3321608736e-3f + r2 * -1.9515295891e-4f));
    const float cr =
        1.0f - 0.5f * r2 +
        r2 * r2 *
            (4.166664568298827e-2f + r2 * (-1.388731625493765e-3f + r2 * 2.443315711809948e-5f));
    // q counts quarter turns: odd ones swap sine and cosine, and bit 1 of q and of q + 1 gives
    // their signs. For x near pi, q is 2, so nothing swaps and both are negated, giving about 0
    // and -1.
    const bool swap = q & 1;
    const float sv = swap ? cr : sr;
    const float cv = swap ? sr : cr;
    s = (q & 2) ? -sv : sv;
    c = ((q + 1) & 2) ? -cv : cv;
}

// Yaw only (the common case) needs one sin/cos pair and no quaternion products.
[[gnu::always_inline]] inline glm::quat yawQuat(float degrees) {
    float s, c;
    sinCos(degrees * kDegToRad * 0.5f, s, c);
    // glm's constructor takes w first, so the sine of the half angle lands in y.
    return glm::quat(c, 0.0f, s, 0.0f);
}

glm::quat axisHalf(float degrees, int axis) {
    // Gives an exact identity for an unused axis and saves the sine and cosine.
    if (degrees == 0.0f) return glm::quat(1, 0, 0, 0);
    float s, c;
    sinCos(degrees * kDegToRad * 0.5f, s, c);
    glm::quat q(c, 0, 0, 0);
    q[axis] = s;  // glm stores x, y, z, w
    return q;
}

// Brings an angle into 0 up to, but not including, 360: -90 becomes 270. A tiny negative angle can
// round to 360 after the addition, and the last check turns that into 0.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 359.9999f) d = 0.0f;
    return d;
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

glm::quat Transform::fromEuler(const glm::vec3& d) {
    const glm::quat y = yawQuat(d.y);
    // Yaw-only rotations are by far the most common; skip the work for zero axes.
    if (d.x == 0.0f && d.z == 0.0f) return y;
    return y * axisHalf(d.x, 0) * axisHalf(d.z, 2);
}

glm::vec3 Transform::toEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; the rotation is Ry * Rx * Rz.
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    // The clamp above matters here: rounding can push the element just past 1, where asin would
    // return NaN.
    float x = std::asin(sx), y, z;
    // Beyond about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis and cannot
    // be told apart, so roll is set to 0 and yaw carries the whole turn.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrapDegrees(x * kRadToDeg), wrapDegrees(y * kRadToDeg), wrapDegrees(z * kRadToDeg)};
}

// The version goes up even when the transform is already dirty, and the walk does not stop at
// dirty children. Cached rotations and outside watchers compare versions, so every move must reach
// the whole subtree.
void Transform::markWorldDirty() {
    worldDirty_ = true;
    ++worldVersion_;
    if (hasChildren_) [[unlikely]]
        markChildrenDirty();
}

[[gnu::noinline]] void Transform::markChildrenDirty() {
    for (const auto& child : owner_->children()) child->transform().markWorldDirty();
}

void Transform::setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    markWorldDirty();
}

void Transform::setLocalRotation(const glm::quat& q) {
    localRotation_ = q;
    markWorldDirty();
}

void Transform::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    markWorldDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    return toEuler(localRotation_);
}

void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    setLocalRotation(fromEuler(degrees));
}

const glm::mat4& Transform::localToWorld() const {
    if (worldDirty_) {
        // Read from the right: scale, then rotation, then translation. The parent's call refreshes
        // its own matrix first if that is stale.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        const Transform* p = parent();
        world_ = p ? p->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    // A root's local position is its world position, so no matrix has to be built.
    if (!p) return localPosition_;
    return glm::vec3(localToWorld()[3]);
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    if (!p) return localRotation_;
    // Kept apart from the matrix cache, so reading a rotation never forces a matrix build. The
    // stored version starts at the largest value, so the first read computes the product.
    if (rotationVersion_ != worldVersion_) {
        rotation_ = p->rotation() * localRotation_;
        rotationVersion_ = worldVersion_;
    }
    return rotation_;
}

// Multiplies the scales up the chain component by component and ignores rotations, so it is only
// approximate under a rotated child of an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const glm::vec3& p) {
    const Transform* par = parent();
    setLocalPosition(par ? par->inverseTransformPoint(p) : p);
}

void Transform::setRotation(const glm::quat& q) {
    const GameObject* par = owner_->parent();
    // World rotation is parent * local, so the parent's inverse on the left leaves the local part.
    setLocalRotation(par ? glm::inverse(par->transform().rotation()) * q : q);
}

// Writes both fields before marking once, so the subtree is walked a single time and the version
// rises by one instead of two.
void Transform::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    const Transform* par = parent();
    if (par) {
        localPosition_ = par->inverseTransformPoint(p);
        localRotation_ = glm::inverse(par->rotation()) * q;
    } else {
        localPosition_ = p;
        localRotation_ = q;
    }
    markWorldDirty();
}

glm::vec3 Transform::eulerAngles() const {
    return toEuler(rotation());
}

void Transform::setEulerAngles(const glm::vec3& degrees) {
    if (hasParent_) {
        setRotation(fromEuler(degrees));
        return;
    }
    // Root objects turned every frame: straight into the local rotation, no world lookups.
    localRotation_ =
        degrees.x == 0.0f && degrees.z == 0.0f ? yawQuat(degrees.y) : fromEuler(degrees);
    markWorldDirty();
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::transformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorld() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocal() * glm::vec4(p, 1.0f));
}

// Uses the rotation alone: unlike transformPoint, position and scale have no effect and the vector
// keeps its length.
glm::vec3 Transform::transformDirection(const glm::vec3& d) const {
    return rotation() * d;
}

glm::vec3 Transform::inverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::translate(const glm::vec3& delta, bool worldSpace) {
    if (worldSpace) {
        setPosition(position() + delta);
    } else {
        // The delta follows the object's own axes but is measured in world units, as no scale is
        // applied. At a yaw of 90, (0, 0, 1) moves the object one unit along world X.
        setPosition(position() + rotation() * delta);
    }
}

void Transform::rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat r = fromEuler(eulerDegrees);
    if (worldSpace) {
        // Multiplying on the left turns about the world axes; on the right, as below, about the
        // object's own.
        setRotation(r * rotation());
    } else {
        setLocalRotation(localRotation_ * r);
    }
}

void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat r = glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
    // Swings the offset from the point and turns the object by the same rotation. Around the
    // origin with a Y axis and 90 degrees, (0, 0, 1) goes to (1, 0, 0).
    setPositionAndRotation(point + r * (position() - point), r * rotation());
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation stays
    // as it was.
    if (glm::dot(dir, dir) < 1e-12f) return;
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 r = glm::cross(worldUp, f);
    // Looking along worldUp leaves no sideways vector, so world Z is tried instead. Looking
    // straight up with the default worldUp gives right = (-1, 0, 0) and up = (0, 0, 1).
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, 1), f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    // The columns are where the local X, Y and Z axes end up, so their order must stay right, up,
    // forward.
    setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace bl
