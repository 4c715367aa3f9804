#pragma once

#include <chrono>

#include "platform/core/Engine.h"

namespace bench {

// Wall seconds for `frames` frames of 1/60 s, after `setup` (which is not timed).
template <class Setup>
double timeFrames(bl::Engine& engine, int frames, Setup&& setup) {
    setup();
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) engine.frame(1.0 / 60.0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double timeFrames(bl::Engine& engine, int frames) {
    return timeFrames(engine, frames, [] {});
}

}  // namespace bench
