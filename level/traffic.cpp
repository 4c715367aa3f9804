#include "level/traffic.h"

#include "platform/core/CheckedAccess.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace bl {

namespace {

constexpr int kTrafficSets = 3;

}  // namespace

int traffic::setFor(const std::string& zoneTag) {
    if (zoneTag == "A") return 0;
    if (zoneTag == "B") return 1;
    if (zoneTag == "C") return 2;
    return -1;
}

bool traffic::isPlayer(const Collider& other) {
    if (other.gameObject().compareTag("Player")) return true;
    // A bus's collider may sit on a child ("Chassis"); the body it moves with carries the tag.
    const Rigidbody* body = other.attachedRigidbody();
    return body && body->gameObject().compareTag("Player");
}

void traffic::onTriggerEnter(Collider& other) {
    if (!isPlayer(other)) return;
    const int shown = setFor(gameObject().tag());
    if (shown < 0) return;
    for (int i = 0; i < kTrafficSets; ++i)
        CheckedAccess::at(traffics, i, "traffics")->setActive(i == shown);
}

}  // namespace bl
