#include "platform/audio/AudioClip.h"

#include <stdexcept>

namespace bl {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {
    if (sampleRate_ <= 0)
        throw std::invalid_argument("clip " + name_ + ": sample rate must be positive");
}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, int sampleRate,
                                             std::vector<float> samples) {
    return std::make_shared<AudioClip>(std::move(name), sampleRate, std::move(samples));
}

}  // namespace bl
