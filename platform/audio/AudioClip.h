#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace bl {

// Mono PCM samples in -1..1, a shared asset. A clip may be made with its samples, or with its
// length and a generator that makes them on first use (a clip that is never heard costs
// nothing). Either way the samples never change once made, and making them is safe from any
// thread; the mixer thread only reads clips the game thread has made ready.
class AudioClip {
  public:
    using Generator = std::function<std::vector<float>()>;

    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Generator generate);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    static std::shared_ptr<AudioClip> create(std::string name, int sampleRate,
                                             std::vector<float> samples);
    // `generate` runs once, at the first call of samples(), and must make `sampleCount` samples.
    static std::shared_ptr<AudioClip> deferred(std::string name, int sampleRate,
                                               std::size_t sampleCount, Generator generate);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const {
        if (!ready_.load(std::memory_order_acquire)) make();
        return samples_;
    }
    bool samplesMade() const { return ready_.load(std::memory_order_acquire); }
    double length() const { return static_cast<double>(sampleCount_) / sampleRate_; }

  private:
    void make() const;

    std::string name_;
    int sampleRate_;
    std::size_t sampleCount_;
    mutable std::mutex making_;
    mutable Generator generate_;
    mutable std::vector<float> samples_;
    mutable std::atomic<bool> ready_{false};
};

}  // namespace bl
