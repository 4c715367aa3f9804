/*
 * Gives route zones one way to the player's bus and its parts. Each call finds the bus again
 * through the in-level manager, so dm must be live, and a missing component or child throws with
 * the bus's name.
 */
#include "route/ZoneBus.h"

#include <stdexcept>
#include <string>

#include "level/destroyme.h"
#include "level/traffic.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

namespace bl {

GameObject& ZoneBus::object() {
    return destroyme::dm->currentBusObject();
}

Rigidbody& ZoneBus::body() {
    GameObject& b = object();
    auto* r = b.getComponent<Rigidbody>();
    if (!r) throw std::runtime_error("bus '" + b.name() + "' has no rigid body");
    return *r;
}

VehicleController& ZoneBus::controller() {
    GameObject& b = object();
    auto* c = b.getComponent<VehicleController>();
    if (!c) throw std::runtime_error("bus '" + b.name() + "' has no vehicle controller");
    return *c;
}

GameObject& ZoneBus::child(const char* name) {
    GameObject& b = object();
    GameObject* c = b.findChild(name);
    if (!c) throw std::runtime_error("bus '" + b.name() + "' has no child '" + name + "'");
    return *c;
}

void ZoneBus::show(Behaviour& owner, const char* name, bool on) {
    // The lookup sits inside the lambda so that its throw happens under the guard.
    owner.engine().guard(&owner, name, [&] { child(name).setActive(on); });
}

void ZoneBus::setControl(bool on) {
    // Affects control only and leaves the body to physics; setFrozen is the call that holds the
    // bus still.
    controller().canControl = on;
}

void ZoneBus::setFrozen(bool frozen) {
    body().setKinematic(frozen);
}

void ZoneBus::placeOn(const Transform& zone) {
    object().transform().setPositionAndRotation(zone.position(), zone.rotation());
}

// A null collider counts as not the player.
bool ZoneBus::isPlayer(const Collider* other) {
    return other && traffic::isPlayer(*other);
}

}  // namespace bl
