/*
 * Runs posted tasks one at a time on a worker thread, in due order. Both sides share State, whose
 * queue, manual time and flags are guarded by its mutex. post() queues a task and signals `wake`;
 * the loop takes the first due task, runs it unlocked, and signals `idle` when nothing is due,
 * which advance() and waitIdle() wait for. `stopping` is never cleared, so a stopped worker takes
 * no more tasks.
 */
#include "platform/services/ServiceWorker.h"

#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>

namespace bl {

using TimePoint = std::chrono::steady_clock::time_point;

struct ServiceWorker::State {
    State(Clock c, ErrorSink e) : clock(c), onError(std::move(e)) {}

    TimePoint now() const {
        return clock == Clock::Real ? std::chrono::steady_clock::now() : manualNow;
    }
    bool nothingDue() const { return queue.empty() || queue.begin()->first > now(); }
    void report(const std::string& what) const {
        if (onError) onError(what);
    }

    const Clock clock;
    const ErrorSink onError;
    mutable std::mutex mutex;
    std::condition_variable wake;
    mutable std::condition_variable idle;
    std::multimap<TimePoint, Task> queue;  // multimap keeps posting order among equal keys
    TimePoint manualNow{};
    // True while a task that has already left the queue executes, so waiters don't mistake an
    // empty queue for idleness.
    bool running = false;
    bool stopping = false;
    std::thread::id worker;
};

ServiceWorker::ServiceWorker(Clock clock, ErrorSink onError)
    : state_(std::make_shared<State>(clock, std::move(onError))) {
    // Held until the id is stored: run() locks the same mutex first, so no task can find `worker`
    // unset.
    std::lock_guard lock(state_->mutex);
    thread_ = std::thread([s = state_] { run(s); });
    state_->worker = thread_.get_id();
}

ServiceWorker::~ServiceWorker() {
    stop();
}

void ServiceWorker::post(Task task, Duration delay) {
    std::unique_lock lock(state_->mutex);
    if (state_->stopping) {
        lock.unlock();
        return;  // the task (and what it captured) goes away outside the lock
    }
    // The delay counts from the clock in use: on a manual clock at 0, a 30 ms task stays queued
    // through advance(20 ms) and runs in a further advance(10 ms).
    state_->queue.emplace(state_->now() + delay, std::move(task));
    state_->wake.notify_all();
}

void ServiceWorker::stop() {
    std::multimap<TimePoint, Task> dropped;
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        // Swapped out so that captured state is destroyed after the lock is released; a destructor
        // that posts here would otherwise deadlock.
        dropped.swap(state_->queue);
        state_->wake.notify_all();
        state_->idle.notify_all();
    }
    dropped.clear();
    if (!thread_.joinable()) return;
    // A thread cannot join itself. The detached loop ends after the current task, on its own
    // reference to the state.
    if (onWorkerThread())
        thread_.detach();
    else
        thread_.join();
}

ServiceWorker::Clock ServiceWorker::clock() const {
    return state_->clock;
}

void ServiceWorker::advance(Duration by) {
    if (state_->clock != Clock::Manual) throw std::logic_error("advance() needs the manual clock");
    if (onWorkerThread()) throw std::logic_error("advance() from the worker thread");
    std::unique_lock lock(state_->mutex);
    state_->manualNow += by;
    // Most frames nothing falls due: the waiting worker would wake only to wait again, and the
    // hand-off (two thread switches a service) cost more than the rest of a headless frame.
    if (state_->stopping || (!state_->running && state_->nothingDue())) return;
    state_->wake.notify_all();
    state_->idle.wait(
        lock, [&] { return state_->stopping || (!state_->running && state_->nothingDue()); });
}

bool ServiceWorker::waitIdle(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    return state_->idle.wait_for(lock, timeout, [&] {
        // Unlike in advance(), tasks due later count too, so one waiting on a manual clock that
        // stands still lets the timeout pass.
        return state_->stopping || (!state_->running && state_->queue.empty());
    });
}

bool ServiceWorker::onWorkerThread() const {
    return std::this_thread::get_id() == state_->worker;
}

void ServiceWorker::run(const std::shared_ptr<State>& s) {
    std::unique_lock lock(s->mutex);
    while (!s->stopping) {
        if (s->nothingDue()) {
            s->idle.notify_all();
            if (s->clock == Clock::Real && !s->queue.empty()) {
                // A copy: the queue's own key may be freed while we wait unlocked.
                const TimePoint due = s->queue.begin()->first;
                s->wake.wait_until(lock, due);
            } else
                s->wake.wait(lock);
            // A wake-up may be spurious, or mean an earlier task or a stop, so everything is
            // checked afresh.
            continue;
        }
        Task task = std::move(s->queue.begin()->second);
        s->queue.erase(s->queue.begin());
        s->running = true;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            s->report(e.what());
        } catch (...) {
            s->report("unknown exception");
        }
        task = nullptr;  // captured state goes away outside the lock too
        lock.lock();
        s->running = false;
    }
    s->idle.notify_all();
}

}  // namespace bl
