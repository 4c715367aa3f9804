#pragma once

#include <cstdint>

#include "platform/core/Ref.h"

namespace bl {

class Collider;

// Two colliders in contact where one of them is (or was, when the contact began) a trigger.
// `a` has the lower instance id, so pairs sort the same way on every run.
struct TriggerPair {
    std::uint64_t idA = 0;
    std::uint64_t idB = 0;
    Ref<Collider> a;
    Ref<Collider> b;

    bool operator<(const TriggerPair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
    bool sameAs(const TriggerPair& o) const { return idA == o.idA && idB == o.idB; }
};

}  // namespace bl
