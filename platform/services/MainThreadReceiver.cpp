#include "platform/services/MainThreadReceiver.h"

#include "platform/core/Engine.h"

namespace bl {

MainThreadReceiver::MainThreadReceiver(Behaviour& receiver)
    : engine_(&receiver.engine()), queue_(&receiver.engine().mainThread()), receiver_(receiver) {}

void MainThreadReceiver::post(std::function<void()> step) const {
    // Runs on the service's thread: only the queue is touched here, the receiver's liveness is
    // read on the main thread.
    queue_->post([engine = engine_, receiver = receiver_, step = std::move(step)] {
        Behaviour* alive = receiver.get();
        if (alive) engine->guard(alive, "service report", step);
    });
}

}  // namespace bl
