/*
 * Remembers that the watched zone's object was entered until watch is called again, which clears
 * the note.
 */
#include "app/ZoneEntryWatch.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace bl {

void ZoneEntryWatch::watch(GameObject& zone) {
    zone_ = Ref<GameObject>(&zone);
    entered_ = false;
}

void ZoneEntryWatch::onTriggerEnter(Collider& other) {
    if (zone_ && &other.gameObject() == zone_.get()) entered_ = true;
}

}  // namespace bl
