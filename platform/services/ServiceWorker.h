#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace bl {

// The thread a service stand-in reports on. Tasks run in due order (posting order among equal due
// times). With the real clock delays are wall time; with the manual clock time moves only through
// advance(), which makes headless runs and tests repeatable while tasks still run on this thread.
// After stop() (or destruction) returns, no task runs again and queued ones are dropped.
class ServiceWorker {
  public:
    using Task = std::function<void()>;
    using Duration = std::chrono::steady_clock::duration;
    using ErrorSink = std::function<void(const std::string& message)>;
    enum class Clock { Real, Manual };

    // `onError` receives what an escaping exception said, on the worker thread.
    ServiceWorker(Clock clock, ErrorSink onError);
    ~ServiceWorker();
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;

    void post(Task task, Duration delay = Duration::zero());
    void stop();
    Clock clock() const;
    // Manual clock: moves time on and returns once every task due by then has run (including
    // tasks those tasks posted that are due by then). Not from the worker thread.
    void advance(Duration by);
    // True once nothing is queued or running; false when `timeout` passed first.
    bool waitIdle(std::chrono::milliseconds timeout) const;
    bool onWorkerThread() const;

  private:
    struct State;
    static void run(const std::shared_ptr<State>& state);

    // The thread keeps the state alive itself, so a stop from inside a task can detach safely.
    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace bl
