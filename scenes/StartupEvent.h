#pragma once

#include <functional>

#include "platform/core/Behaviour.h"

namespace bl {

// A scene's start-up event: runs what the scene binds to it when the scene has loaded.
class StartupEvent : public Behaviour {
  public:
    std::function<void()> onStartup;
    void onLoad() override {
        if (onStartup) onStartup();
    }
};

}  // namespace bl
