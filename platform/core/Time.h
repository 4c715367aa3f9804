/*
 * Keeps a frame clock and a physics clock side by side and chooses which one scripts see. The
 * frame loop calls beginFrame for each frame and brackets every physics step with beginPhysicsStep
 * and endPhysicsStep; between those two calls time() and deltaTime() report the physics values.
 */
#pragma once

#include <cstdint>

namespace bl {

// Game time. Advances by each frame's duration times the time scale; inside a physics step the
// step's own time and duration are reported.
class Time {
  public:
    double time() const { return inPhysicsStep_ ? fixedTime_ : time_; }
    double deltaTime() const { return inPhysicsStep_ ? fixedDeltaTime_ : deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double fixedDeltaTime() const { return fixedDeltaTime_; }
    double fixedTime() const { return fixedTime_; }
    double timeScale() const { return timeScale_; }
    double maximumDeltaTime() const { return maximumDeltaTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t physicsStepCount() const { return physicsStepCount_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

    // A negative scale becomes 0, which stops the scaled clock while the unscaled one runs on.
    void setTimeScale(double scale) { timeScale_ = scale < 0.0 ? 0.0 : scale; }
    void setFixedDeltaTime(double dt) { fixedDeltaTime_ = dt; }
    void setMaximumDeltaTime(double dt) { maximumDeltaTime_ = dt; }

    // Frame loop only.
    void beginFrame(double realSeconds) {
        // The cap comes before scaling, so it limits unscaled time too. With the defaults a 2 s
        // stall counts as 1/3 s on both clocks; at scale 0.5 the scaled one gains 1/6 s.
        if (realSeconds > maximumDeltaTime_) realSeconds = maximumDeltaTime_;
        if (realSeconds < 0.0) realSeconds = 0.0;
        ++frameCount_;
        unscaledDeltaTime_ = realSeconds;
        unscaledTime_ += realSeconds;
        deltaTime_ = realSeconds * timeScale_;
        time_ += deltaTime_;
    }
    void beginPhysicsStep() {
        inPhysicsStep_ = true;
        // Advanced before the step's work, so the first step already reports 0.02 with the default
        // duration.
        fixedTime_ += fixedDeltaTime_;
        ++physicsStepCount_;
    }
    void endPhysicsStep() { inPhysicsStep_ = false; }

  private:
    double time_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedDeltaTime_ = 0.02;
    double timeScale_ = 1.0;
    double maximumDeltaTime_ = 1.0 / 3.0;
    std::uint64_t frameCount_ = 0;
    std::uint64_t physicsStepCount_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace bl
