#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace bl {

class GameObject;

// A short transform animation authored in code: tracks of position, rotation (Euler degrees) or
// scale keys on the object or on a child found by path ("Door/Left"). Values between keys are
// interpolated linearly; before the first key and after the last they hold.
class AnimationClip {
  public:
    enum class Property { Position, Euler, Scale };
    struct Key {
        float time;
        glm::vec3 value;
    };
    struct Track {
        std::string path;
        Property property;
        std::vector<Key> keys;  // by time
    };

    AnimationClip(std::string name, bool loop = false) : name_(std::move(name)), loop_(loop) {}

    AnimationClip& track(std::string path, Property property, std::vector<Key> keys);
    const std::string& name() const { return name_; }
    bool loop() const { return loop_; }
    float length() const { return length_; }
    const std::vector<Track>& tracks() const { return tracks_; }

    // Puts the animated objects where they are at `time` (wrapped when looping).
    void sample(GameObject& root, float time) const;
    static glm::vec3 valueAt(const Track& track, float time);

  private:
    std::string name_;
    bool loop_;
    float length_ = 0.0f;
    std::vector<Track> tracks_;
};

}  // namespace bl
