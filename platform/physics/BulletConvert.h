/*
 * Copies vectors, rotations and poses between GLM and Bullet component by component, with no
 * change of axes or units.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace bl {

// Conversions between GLM (the runtime's math) and Bullet's types.
struct BulletConvert {
    static btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
    static btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
    static btTransform toBt(const glm::vec3& p, const glm::quat& q) {
        return btTransform(toBt(q), toBt(p));
    }
    static glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
    // glm::quat's constructor takes w first, btQuaternion's takes it last, so the order differs
    // here.
    static glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
};

}  // namespace bl
