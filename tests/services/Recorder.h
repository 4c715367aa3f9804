/*
 * Collects lines from callbacks on several threads under one mutex, so a test can read their order
 * and learn whether its own thread ran any.
 */
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bl::test {

// What callbacks reported, in order, and whether any ran on the test's own thread.
class Recorder {
  public:
    void add(std::string what) {
        std::lock_guard lock(mutex_);
        if (std::this_thread::get_id() == testThread_) onTestThread_ = true;
        lines_.push_back(std::move(what));
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool ranOnTestThread() const {
        std::lock_guard lock(mutex_);
        return onTestThread_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

  private:
    mutable std::mutex mutex_;
    // Taken at construction, so the recorder must be created on the thread that counts as the
    // test's own.
    const std::thread::id testThread_ = std::this_thread::get_id();
    std::vector<std::string> lines_;
    bool onTestThread_ = false;
};

}  // namespace bl::test
