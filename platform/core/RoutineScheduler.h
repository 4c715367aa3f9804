#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/LifeToken.h"
#include "platform/core/Routine.h"
#include "platform/core/StepScope.h"
#include "platform/core/Time.h"

namespace bl {

class Behaviour;

// Runs timed routines and delayed calls for every behaviour, in the order they were started.
class RoutineScheduler {
  public:
    using ErrorHandler =
        std::function<void(std::exception_ptr, const Behaviour* owner, const std::string& where)>;

    // Each routine step and delayed call runs in a scope of `steps`.
    RoutineScheduler(const Time& time, StepScope& steps, ErrorHandler onError)
        : time_(time), steps_(steps), onError_(std::move(onError)) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait.
    RoutineHandle start(Behaviour& owner, Routine routine);
    void stop(const RoutineHandle& handle);
    void stopAll(const Behaviour& owner);
    std::size_t runningCount(const Behaviour& owner) const;

    void invoke(Behaviour& owner, std::string name, double delay, std::function<void()> fn,
                double repeatEvery = 0.0);
    void cancelInvoke(const Behaviour& owner, const std::string& name);  // empty name: all
    bool isInvoking(const Behaviour& owner, const std::string& name) const;
    // Delayed calls end only with their behaviour, not with its deactivation.
    void forgetOwner(const Behaviour& owner);

    // Frame loop: timed waits, frame waits, conditions and delayed calls that are due.
    void runFrame();
    // After each physics step: routines waiting for it.
    void runPhysicsStep();
    void clear();

  private:
    // The owner's pointer is used only while its life token says it exists: work scheduled by a
    // behaviour in its last callbacks is dropped, never run, once the behaviour is gone.
    struct Slot {
        Routine::Handle handle;
        Behaviour* owner = nullptr;
        std::shared_ptr<LifeToken> life;
        std::shared_ptr<RoutineStatus> status;
        std::uint64_t id = 0;
        bool running = false;
        bool cancelled = false;
    };
    struct Delayed {
        Behaviour* owner = nullptr;
        std::shared_ptr<LifeToken> life;
        std::string name;
        double due = 0.0;
        std::uint64_t frame = 0;
        double repeat = 0.0;
        std::function<void()> fn;
        bool cancelled = false;
    };

    bool isDue(const RoutineWait& w, bool physicsPass) const;
    void resume(std::size_t index);
    void finish(std::size_t index);
    void stamp(RoutineWait& w) const;
    void runDelayed();
    void compact();

    const Time& time_;
    StepScope& steps_;
    ErrorHandler onError_;
    std::vector<Slot> slots_;
    std::vector<Delayed> delayed_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;  // nested resumes: slots may not be erased while > 0
};

}  // namespace bl
