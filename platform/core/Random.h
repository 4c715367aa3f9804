#pragma once

#include <cstdint>
#include <random>

namespace bl {

// Seeded random source; the same seed gives the same sequence on every run.
class Random {
  public:
    explicit Random(std::uint32_t seed = 1) : gen_(seed) {}
    void seed(std::uint32_t seed) { gen_.seed(seed); }
    // Integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    // Float in [min, maxInclusive].
    float range(float min, float maxInclusive);
    // Float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

  private:
    std::mt19937 gen_;
};

}  // namespace bl
