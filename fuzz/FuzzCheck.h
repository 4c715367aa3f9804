#pragma once

#include <cstdio>
#include <cstdlib>

namespace bl {

// A broken promise found by a fuzz target: said on stderr and aborted, so libFuzzer keeps the
// input as a crash and the replay test fails on it.
class FuzzCheck {
  public:
    static void require(bool ok, const char* promise) {
        if (ok) return;
        std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
        std::abort();
    }
};

}  // namespace bl
