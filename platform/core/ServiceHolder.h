#pragma once

#include <memory>

#include "platform/core/EngineSystem.h"

namespace bl {

// Gives a plain service (an SDK stand-in) a place among the engine's systems, so scripts reach
// it with `engine.service<T>()` and it is shut down with the engine.
template <class T>
class ServiceHolder : public EngineSystem {
  public:
    explicit ServiceHolder(std::unique_ptr<T> service) : service_(std::move(service)) {}
    T& get() { return *service_; }
    void shutdown() override { service_.reset(); }

  private:
    std::unique_ptr<T> service_;
};

}  // namespace bl
