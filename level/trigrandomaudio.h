#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

// On the player bus: a zone tagged "xyz" plays a random radio track once (the zone is retagged
// "Untagged"); zones tagged "A" to "D" show traffic set 0 to 3 and hide the others.
class trigrandomaudio : public Behaviour {
  public:
    static constexpr const char* kRadioTag = "xyz";

    std::vector<Ref<GameObject>> traffic;  // traffic sets 0 to 3

    void onTriggerEnter(Collider& other) override;

    // The traffic set a zone tag shows: 0 to 3, or -1.
    static int setFor(const std::string& tag);
};

}  // namespace bl
