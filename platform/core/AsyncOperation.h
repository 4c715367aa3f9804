#pragma once

#include <memory>

#include "platform/core/Routine.h"

namespace bl {

// A pending scene load. co_await on it waits, a frame at a time, until the switch is done.
class AsyncOperation {
  public:
    explicit AsyncOperation(int buildIndex) : buildIndex_(buildIndex) {}
    int buildIndex() const { return buildIndex_; }
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.9f; }
    void markDone() { done_ = true; }

  private:
    int buildIndex_;
    bool done_ = false;
};

// Lets a routine write `co_await waitFor(op)`.
inline WaitUntil waitFor(std::shared_ptr<AsyncOperation> op) {
    return WaitUntil{[op] { return !op || op->isDone(); }};
}

}  // namespace bl
