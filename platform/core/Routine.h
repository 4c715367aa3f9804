#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace bl {

// What a suspended routine waits for. Every wait lasts at least until the next frame.
struct RoutineWait {
    enum class Kind { None, Frame, Seconds, PhysicsStep, Until };
    Kind kind = Kind::None;
    double deadline = 0.0;
    std::uint64_t frame = 0;  // the frame (or physics step) on which the wait began
    std::function<bool()> until;
    bool fresh = false;  // set by the awaiter; the scheduler stamps frame and deadline
};

// A timed routine: a C++20 coroutine started by a behaviour. It runs at once up to its first
// co_await; the engine resumes it when the wait is over and destroys it, never resuming it again,
// when its behaviour is stopped, deactivated or destroyed. Write routines as member functions or
// capture-less lambdas: captures of a lambda die with the lambda, not with the routine.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// The wait primitives. Each only records the wait; the scheduler fills in the start frame.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextPhysicsStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Running state of a started routine, shared with whoever holds its handle.
struct RoutineStatus {
    bool finished = false;
};

class RoutineHandle {
  public:
    RoutineHandle() = default;
    RoutineHandle(std::uint64_t id, std::shared_ptr<RoutineStatus> status)
        : id_(id), status_(std::move(status)) {}
    std::uint64_t id() const { return id_; }
    bool valid() const { return status_ != nullptr; }
    bool finished() const { return !status_ || status_->finished; }

    // co_await on a handle waits until that routine has ended.
    bool await_ready() const noexcept { return finished(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

  private:
    std::uint64_t id_ = 0;
    std::shared_ptr<RoutineStatus> status_;
};

}  // namespace bl
