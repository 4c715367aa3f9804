#pragma once

#include <memory>
#include <string>
#include <vector>

namespace bl {

// Mono PCM samples in -1..1, a shared asset. The samples never change after creation, so the
// mixer thread may read them while the game holds the clip.
class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    static std::shared_ptr<AudioClip> create(std::string name, int sampleRate,
                                             std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    double length() const { return static_cast<double>(samples_.size()) / sampleRate_; }

  private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace bl
