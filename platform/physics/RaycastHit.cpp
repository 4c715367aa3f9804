/*
 * Reaches the object through the hit collider, which must not be null.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

namespace bl {

GameObject& RaycastHit::gameObject() const {
    return collider->gameObject();
}

}  // namespace bl
