#pragma once

#include <optional>

#include "platform/core/EngineSystem.h"

namespace bl {

// The device's memory sizes in MB, for quality tiers and ad decisions. System memory comes from
// the OS; graphics memory is what the GL driver reports (0 when it does not say, and headless).
class DeviceInfo : public EngineSystem {
  public:
    int systemMemoryMB() const {
        return systemOverride_ ? *systemOverride_ : querySystemMemoryMB();
    }
    int graphicsMemoryMB() const { return graphicsMemoryMB_; }
    // The windowed app sets it from the renderer once a context exists.
    void setGraphicsMemoryMB(int mb) { graphicsMemoryMB_ = mb; }
    // Development and tests: pretend to be another device.
    void setSystemMemoryMB(std::optional<int> mb) { systemOverride_ = mb; }

    static int querySystemMemoryMB();

  private:
    std::optional<int> systemOverride_;
    int graphicsMemoryMB_ = 0;
};

}  // namespace bl
