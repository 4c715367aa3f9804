/*
 * Sorts the zones the bus enters by tag: the radio tag is tried first and ends the call, other
 * tags go through a letter lookup.
 */
#include "level/trigrandomaudio.h"

#include "platform/core/CheckedAccess.h"
#include "platform/physics/Collider.h"
#include "shell/SoundManager.h"

namespace bl {

int trigrandomaudio::setFor(const std::string& tag) {
    // Only a single letter counts: "C" gives 2, while "AB" and "Untagged" give -1.
    if (tag.size() != 1 || tag[0] < 'A' || tag[0] > 'D') return -1;
    return tag[0] - 'A';
}

void trigrandomaudio::onTriggerEnter(Collider& other) {
    GameObject& zone = other.gameObject();
    if (zone.compareTag(kRadioTag)) {
        SoundManager::_SoundManager->playRandomTrackSound();
        zone.setTag("Untagged");
        return;
    }
    const int shown = setFor(zone.tag());
    if (shown < 0) return;
    for (const auto& set : traffic) set->setActive(false);
    CheckedAccess::at(traffic, shown, "traffic")->setActive(true);
}

}  // namespace bl
