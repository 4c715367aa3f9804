#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

// The garage's bus objects, indexed like the garage's bus list; the orbit circles them.
class bus : public Behaviour {
  public:
    static inline Ref<bus> buss;
    std::vector<Ref<GameObject>> buses;

    void onFirstFrame() override { buss = this; }
};

}  // namespace bl
