#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/services/MainThreadReceiver.h"

namespace bl {

// An event's handlers, safe to use from any thread. Handlers run with the list locked, so once
// remove() or clear() returns on another thread the handler is not running and never runs again;
// a handler may add or remove handlers of its own list (the lock is re-entrant). A plain handler
// runs on the thread that reports (the service's worker); one added with a receiver runs on the
// main thread while the receiver lives (see MainThreadReceiver): game scripts use that form.
template <class... Args>
class HandlerList {
  public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(next_, std::move(handler));
        return next_++;
    }
    Id add(const MainThreadReceiver& receiver, Handler handler) {
        return add(receiver.bind<Args...>(std::move(handler)));
    }
    void remove(Id id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    bool contains(Id id) const {
        std::lock_guard lock(mutex_);
        for (const auto& h : handlers_)
            if (h.first == id) return true;
        return false;
    }
    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }

    // Every handler in the order added; one removed meanwhile by an earlier one is skipped.
    void invoke(const Args&... args) const {
        std::lock_guard lock(mutex_);
        const auto snapshot = handlers_;
        for (const auto& [id, handler] : snapshot)
            if (contains(id)) handler(args...);
    }
    void invokeOne(Id id, const Args&... args) const {
        std::lock_guard lock(mutex_);
        for (const auto& h : handlers_) {
            if (h.first != id) continue;
            const Handler handler = h.second;
            handler(args...);
            return;
        }
    }

  private:
    mutable std::recursive_mutex mutex_;
    std::vector<std::pair<Id, Handler>> handlers_;
    Id next_ = 1;
};

}  // namespace bl
