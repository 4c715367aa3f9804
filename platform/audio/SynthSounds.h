#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace bl {

// The game's sounds, made in code: nothing is recorded or downloaded. Each clip is made once
// per process (by name, through the clip cache) and shared by every caller; its samples are
// synthesized the first time they are needed (the first time it is heard).
class SynthSounds {
  public:
    static std::shared_ptr<AudioClip> click();
    static std::shared_ptr<AudioClip> checkpoint();
    // A two-note bus horn; variants differ in pitch and timbre.
    static std::shared_ptr<AudioClip> horn(int variant);
    // A seamless one-second diesel idle loop.
    static std::shared_ptr<AudioClip> engineLoop();
    static std::shared_ptr<AudioClip> engineStart();
    static std::shared_ptr<AudioClip> jingle(bool success);
    // A looping music track; styles differ in key, tempo and chords.
    static std::shared_ptr<AudioClip> musicLoop(int style);
    // Babble standing in for a recorded voice line; each index sounds different.
    static std::shared_ptr<AudioClip> voicePlaceholder(int index);
};

}  // namespace bl
