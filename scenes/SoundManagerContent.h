#pragma once

namespace bl {

class GameObject;
class SoundManager;

// The sound manager's object: its three sources and every clip, made in code.
class SoundManagerContent {
  public:
    static constexpr int kRouteLevels = 10;
    static constexpr int kParkingLevels = 8;
    static constexpr int kSchoolLevels = 6;
    static constexpr int kParkingWarnings = 4;  // one per life counter value 0..3
    static constexpr int kRandomTracks = 4;

    static SoundManager& build(GameObject& object);
};

}  // namespace bl
