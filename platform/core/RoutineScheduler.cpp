/*
 * Runs coroutine routines and delayed calls for behaviours. start runs a routine up to its first
 * wait; runFrame and runPhysicsStep later resume those whose wait is due, and runFrame also fires
 * delayed calls and drops finished slots. A finished slot keeps its place with a null handle until
 * compact, because code further up the stack refers to slots by index. Owners are raw pointers, so
 * each slot also holds the owner's life token, which tells whether that behaviour still exists.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Behaviour.h"

namespace bl {

namespace {
constexpr double kTimeEpsilon = 1e-9;
}

RoutineScheduler::~RoutineScheduler() {
    clear();
}

void RoutineScheduler::clear() {
    for (auto& s : slots_)
        if (s.handle) {
            s.handle.destroy();
            s.status->finished = true;
        }
    slots_.clear();
    delayed_.clear();
}

RoutineHandle RoutineScheduler::start(Behaviour& owner, Routine routine) {
    Slot slot;
    slot.handle = routine.release();
    slot.owner = &owner;
    slot.life = owner.lifeToken();
    slot.status = std::make_shared<RoutineStatus>();
    slot.id = nextId_++;
    // The caller's handle is made before slot is moved away and shares its status, so it may
    // already report finished when start returns.
    RoutineHandle handle(slot.id, slot.status);
    slots_.push_back(std::move(slot));
    resume(slots_.size() - 1);
    return handle;
}

// Acts once per wait, after control is back from the routine. Physics waits are counted in physics
// steps and the others in frames, matching the counter isDue compares them with.
void RoutineScheduler::stamp(RoutineWait& w) const {
    if (!w.fresh) return;
    w.fresh = false;
    if (w.kind == RoutineWait::Kind::PhysicsStep) {
        w.frame = time_.physicsStepCount();
    } else {
        w.frame = time_.frameCount();
        // The awaiter stored a duration: 0.5 seconds begun at time 2.0 becomes deadline 2.5.
        if (w.kind == RoutineWait::Kind::Seconds) w.deadline += time_.time();
    }
}

void RoutineScheduler::resume(std::size_t index) {
    Routine::Handle h = slots_[index].handle;
    slots_[index].running = true;
    // While depth_ is above zero compact does nothing, which keeps index valid across the resume.
    ++depth_;
    {
        StepScope::Entry step(steps_);
        h.resume();
    }
    --depth_;
    // The vector may have grown during the resume; the index still names the same slot.
    Slot& slot = slots_[index];
    slot.running = false;
    auto& promise = h.promise();
    if (promise.error) {
        // Copied out first, because finish destroys the coroutine frame and the promise in it.
        auto error = promise.error;
        promise.error = nullptr;
        finish(index);
        onError_(error, slots_[index].owner, "routine");
        return;
    }
    // A routine cancelled during its own run may be merely suspended here; it is destroyed instead
    // of getting another wait.
    if (h.done() || slot.cancelled) {
        finish(index);
        return;
    }
    stamp(promise.wait);
}

void RoutineScheduler::finish(std::size_t index) {
    Slot& slot = slots_[index];
    if (!slot.handle) return;
    slot.handle.destroy();
    slot.handle = nullptr;
    slot.status->finished = true;
}

void RoutineScheduler::stop(const RoutineHandle& handle) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].id != handle.id() || !slots_[i].handle) continue;
        if (slots_[i].running) {
            slots_[i].cancelled = true;
        } else {
            finish(i);
        }
    }
}

void RoutineScheduler::stopAll(const Behaviour& owner) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].owner != &owner || !slots_[i].handle) continue;
        // A routine cannot be destroyed while its own code is on the stack: end it on return.
        if (slots_[i].running) {
            slots_[i].cancelled = true;
        } else {
            finish(i);
        }
    }
}

std::size_t RoutineScheduler::runningCount(const Behaviour& owner) const {
    return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(), [&](const Slot& s) {
        // The life check matters because a new behaviour could sit at the address of a deleted
        // owner.
        return s.life->alive && s.owner == &owner && s.handle && !s.cancelled;
    }));
}

bool RoutineScheduler::isDue(const RoutineWait& w, bool physicsPass) const {
    using K = RoutineWait::Kind;
    if (physicsPass) return w.kind == K::PhysicsStep && time_.physicsStepCount() > w.frame;
    // A wait begun on frame 10 can end on frame 11 at the earliest, even with zero seconds or a
    // condition that is already true.
    if (w.kind == K::PhysicsStep || time_.frameCount() <= w.frame) return false;
    switch (w.kind) {
        case K::Seconds:
            return time_.time() + kTimeEpsilon >= w.deadline;
        case K::Until:
            return !w.until || w.until();
        default:
            return true;
    }
}

void RoutineScheduler::runFrame() {
    const std::size_t count = slots_.size();  // routines started now wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        if (!slots_[i].handle || slots_[i].running) continue;
        if (!slots_[i].life->alive) {
            finish(i);
            continue;
        }
        bool due = false;
        try {
            due = isDue(slots_[i].handle.promise().wait, false);
        } catch (...) {
            // A throwing condition ends its routine, so the same error is not reported again on
            // the next frame.
            auto error = std::current_exception();
            finish(i);
            onError_(error, slots_[i].owner, "routine condition");
            continue;
        }
        if (due) resume(i);
    }
    runDelayed();
    compact();
}

void RoutineScheduler::runPhysicsStep() {
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!slots_[i].handle || slots_[i].running) continue;
        if (!slots_[i].life->alive) {
            finish(i);
            continue;
        }
        if (isDue(slots_[i].handle.promise().wait, true)) resume(i);
    }
}

void RoutineScheduler::compact() {
    if (depth_ > 0) return;
    std::erase_if(slots_, [](const Slot& s) { return !s.handle; });
}

void RoutineScheduler::invoke(Behaviour& owner, std::string name, double delay,
                              std::function<void()> fn, double repeatEvery) {
    Delayed d;
    d.owner = &owner;
    d.life = owner.lifeToken();
    d.name = std::move(name);
    d.due = time_.time() + delay;
    d.frame = time_.frameCount();
    d.repeat = repeatEvery;
    d.fn = std::move(fn);
    delayed_.push_back(std::move(d));
}

// Only marks entries; runDelayed erases them later, so cancelling from inside a delayed call does
// not shift its indices. An empty name matches every delayed call of this owner.
void RoutineScheduler::cancelInvoke(const Behaviour& owner, const std::string& name) {
    for (auto& d : delayed_)
        if (d.life->alive && d.owner == &owner && (name.empty() || d.name == name))
            d.cancelled = true;
}

bool RoutineScheduler::isInvoking(const Behaviour& owner, const std::string& name) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const Delayed& d) {
        return d.life->alive && d.owner == &owner && !d.cancelled &&
               (name.empty() || d.name == name);
    });
}

void RoutineScheduler::forgetOwner(const Behaviour& owner) {
    cancelInvoke(owner, "");
}

void RoutineScheduler::runDelayed() {
    const std::size_t count = delayed_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!delayed_[i].life->alive) delayed_[i].cancelled = true;
        if (delayed_[i].cancelled || time_.frameCount() <= delayed_[i].frame) continue;
        if (time_.time() + kTimeEpsilon < delayed_[i].due) continue;
        auto fn = delayed_[i].fn;  // the call may add delayed calls and move the vector
        Behaviour* owner = delayed_[i].owner;
        if (delayed_[i].repeat > 0.0) {
            // Counted from the planned time, not the current one, so lateness does not add up: due
            // 1.0 with repeat 0.5, run at 1.2, is next due at 1.5.
            delayed_[i].due += delayed_[i].repeat;
            // Allows this entry one call per frame at most, even when several repeats are overdue.
            delayed_[i].frame = time_.frameCount();
        } else {
            // Marked before the call, so this entry no longer counts for isInvoking while it runs.
            delayed_[i].cancelled = true;
        }
        StepScope::Entry step(steps_);
        try {
            fn();
        } catch (...) {
            onError_(std::current_exception(), owner, "delayed call " + delayed_[i].name);
        }
    }
    std::erase_if(delayed_, [](const Delayed& d) { return d.cancelled; });
}

}  // namespace bl
