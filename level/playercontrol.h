#pragma once

#include "platform/core/Behaviour.h"

namespace bl {

class Engine;

// On the player bus: a zone tagged "Complete" ends the level run as completed, one tagged
// "Failed" as failed; either removes the bus copy and the vehicle camera.
class playercontrol : public Behaviour {
  public:
    void onTriggerEnter(Collider& other) override;

    // Destroys the active object of that name, if there is one.
    static void destroyNamed(Engine& engine, const char* name);
};

}  // namespace bl
