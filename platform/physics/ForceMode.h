#pragma once

namespace bl {

// How Rigidbody::addForce reads its vector: a force (N) or acceleration (m/s²) acting over the
// coming step, or an impulse (N·s) or velocity change (m/s) applied at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace bl
