/*
 * Maps raw 32-bit draws from the seeded generator onto integer and float ranges.
 */
#include "platform/core/Random.h"

namespace bl {

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Own mapping rather than a standard distribution, whose output differs between libraries.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Draws at or above the largest multiple of span are repeated so no value is favoured: with
    // span 5, only 4294967295 is rejected, and 7 maps to min + 2.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r;
    do {
        r = gen_();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Random::range(float min, float maxInclusive) {
    const double unit = static_cast<double>(gen_()) / 4294967295.0;  // [0, 1] inclusive
    return static_cast<float>(min + (static_cast<double>(maxInclusive) - min) * unit);
}

}  // namespace bl
