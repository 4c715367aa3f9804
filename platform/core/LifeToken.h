#pragma once

namespace bl {

// Shared between an object and every Ref to it; flips to dead when the object is deleted so
// references can outlive their target safely.
struct LifeToken {
    bool alive = true;
};

}  // namespace bl
