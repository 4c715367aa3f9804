#pragma once

#include <string>

#include "platform/core/Engine.h"

namespace bench {

// A behaviour that keeps its own yaw and turns its object 100 degrees a second.
class Rotor : public bl::Behaviour {
  public:
    void everyFrame() override {
        yaw_ += 100.0f * static_cast<float>(engine().time().deltaTime());
        transform().setEulerAngles({0.0f, yaw_, 0.0f});
    }

  private:
    float yaw_ = 0.0f;
};

// 1000 rotors in a grid 40 wide, 2 units apart.
inline void buildRotorGrid(bl::Scene& scene) {
    for (int i = 0; i < 1000; ++i) {
        bl::GameObject& g = scene.createRoot("rotor" + std::to_string(i));
        g.transform().setPosition(
            {static_cast<float>(i % 40) * 2.0f, 0.0f, static_cast<float>(i / 40) * 2.0f});
        g.addComponent<Rotor>();
    }
}

}  // namespace bench
