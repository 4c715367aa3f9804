#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace bl {

class GameObject;

// Position, rotation and scale of a game object relative to its parent. World axes: X right,
// Y up, Z forward. Euler angles are degrees, applied Z, then X, then Y (roll, pitch, yaw).
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& q);
    void setLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& p);
    void setRotation(const glm::quat& q);
    void setPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 transformPoint(const glm::vec3& p) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 transformDirection(const glm::vec3& d) const;
    glm::vec3 inverseTransformDirection(const glm::vec3& d) const;

    void translate(const glm::vec3& delta, bool worldSpace = false);
    void rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void lookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Bumped whenever this transform's world placement changes (own or an ancestor's move);
    // lets physics and rendering notice script moves without polling matrices.
    std::uint64_t worldVersion() const { return worldVersion_; }

    static glm::quat fromEuler(const glm::vec3& degrees);
    static glm::vec3 toEuler(const glm::quat& q);

    // Called by the hierarchy when the parent changes.
    void markWorldDirty();

  private:
    friend class GameObject;

    // Out of line, so that marking a childless transform stays a leaf call.
    void markChildrenDirty();

    // What a per-frame rotation touches comes first, so it shares one cache line.
    GameObject* owner_;
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t worldVersion_ = 0;
    mutable bool worldDirty_ = true;
    // Kept by the object as its hierarchy changes, so a per-frame move reads only this line.
    bool hasParent_ = false;
    bool hasChildren_ = false;
    glm::vec3 localPosition_{0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    // The world rotation as of `rotationVersion_`: the world version changes with every own or
    // ancestor's move, so an equal version means the same product again.
    mutable glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable std::uint64_t rotationVersion_ = ~std::uint64_t{0};
};

}  // namespace bl
