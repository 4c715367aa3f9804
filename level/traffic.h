#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

// On a zone tagged "A", "B" or "C": the player bus driving through shows traffic set 0, 1 or 2
// and hides the other two. The player bus is a collider whose own object, or whose body's
// object, is tagged "Player".
class traffic : public Behaviour {
  public:
    std::vector<Ref<GameObject>> traffics;

    void onTriggerEnter(Collider& other) override;

    // The traffic set a zone tag shows: 0, 1, 2, or -1 for any other tag.
    static int setFor(const std::string& zoneTag);
    static bool isPlayer(const Collider& other);
};

}  // namespace bl
