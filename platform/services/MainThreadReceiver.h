#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Ref.h"

namespace bl {

class Behaviour;
class MainThreadQueue;
class Engine;

// The behaviour that hears a service's reports. A handler bound to it runs on the engine's main
// thread, when the frame loop drains its queue, and only while the behaviour still exists: a
// report that arrives after it is gone is dropped unheard. What escapes the handler is reported
// as the behaviour's own error. Services take one wherever they take a handler, so scripts pass
// `*this` and write only the handler's steps.
class MainThreadReceiver {
  public:
    // Implicit on purpose: `list.add(*this, handler)`.
    MainThreadReceiver(Behaviour& receiver);

    // The handler to give a service: callable from any thread, it copies its arguments into a
    // main-thread task. The engine must outlive the service's worker (it does for services the
    // engine holds: it stops them before its queue goes).
    template <class... Args>
    std::function<void(Args...)> bind(std::function<void(Args...)> handler) const {
        auto shared = std::make_shared<const std::function<void(Args...)>>(std::move(handler));
        return [self = *this, shared](Args... args) {
            self.post([shared, ... args = std::move(args)] { (*shared)(args...); });
        };
    }

  private:
    void post(std::function<void()> step) const;

    Engine* engine_;
    MainThreadQueue* queue_;
    Ref<Behaviour> receiver_;
};

}  // namespace bl
