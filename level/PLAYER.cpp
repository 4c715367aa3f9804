/*
 * Reacts to trigger contacts: an object tagged coin is deactivated, others are ignored.
 */
#include "level/PLAYER.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace bl {

void PLAYER::onTriggerEnter(Collider& other) {
    if (other.gameObject().compareTag("coin")) other.gameObject().setActive(false);
}

}  // namespace bl
