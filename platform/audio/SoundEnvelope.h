#pragma once

namespace bl {

// Attack, decay and release in seconds; sustain as a level.
struct SoundEnvelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

}  // namespace bl
