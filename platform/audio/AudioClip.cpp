/*
 * Creates audio clips either with their samples or with a generator that fills them in on first
 * use. Both constructors fix the sample count, so the length is known before any samples exist.
 * samples() calls make() until ready_ is set, and after that it reads without locking.
 */
#include "platform/audio/AudioClip.h"

#include <stdexcept>

namespace bl {

namespace {

// length() divides by the rate, so zero must be refused: 22050 samples at 44100 give 0.5 seconds.
void checkRate(const std::string& name, int sampleRate) {
    if (sampleRate <= 0)
        throw std::invalid_argument("clip " + name + ": sample rate must be positive");
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      sampleCount_(samples.size()),
      samples_(std::move(samples)),
      ready_(true) {
    checkRate(name_, sampleRate_);
}

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Generator generate)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      sampleCount_(sampleCount),
      generate_(std::move(generate)) {
    checkRate(name_, sampleRate_);
    if (!generate_) throw std::invalid_argument("clip " + name_ + ": no generator");
}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, int sampleRate,
                                             std::vector<float> samples) {
    return std::make_shared<AudioClip>(std::move(name), sampleRate, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::deferred(std::string name, int sampleRate,
                                               std::size_t sampleCount, Generator generate) {
    return std::make_shared<AudioClip>(std::move(name), sampleRate, sampleCount,
                                       std::move(generate));
}

void AudioClip::make() const {
    std::lock_guard lock(making_);
    // Checked again under the lock, since another thread may have made the samples while this one
    // waited.
    if (ready_.load(std::memory_order_relaxed)) return;
    std::vector<float> made = generate_();
    // The length was promised before the samples existed; keep the promise.
    if (made.size() != sampleCount_)
        throw std::logic_error("clip " + name_ + ": made " + std::to_string(made.size()) +
                               " samples, not " + std::to_string(sampleCount_));
    samples_ = std::move(made);
    generate_ = nullptr;
    // Stored last: the release pairs with the acquire in samples(), so a reader that sees true
    // also sees the finished vector.
    ready_.store(true, std::memory_order_release);
}

}  // namespace bl
