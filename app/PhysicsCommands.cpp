/*
 * Lets a script hold driving buttons, place the player's vehicle in a trigger zone, check its
 * speed, and print that speed or an object's position. Each handler receives the words after its
 * command or topic name and returns an empty string on success or a message saying why it failed.
 * The vehicle is looked up afresh on each call, because there may be no current one.
 */
#include "app/PhysicsCommands.h"

#include <iomanip>

#include "app/AutomationDriver.h"
#include "app/NumberArgument.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"

namespace bl {

namespace {

using Args = std::vector<std::string>;

std::string input(const Args& a, CommandContext& c) {
    if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) return "usage: input BUTTON on|off";
    const auto button = drivingButtonFromName(a[0]);
    if (!button) return "no driving button '" + a[0] + "'";
    // Only the held state changes here and no frame is run, so the script has to let game time
    // pass before it can see an effect.
    VehiclePackage::of(c.engine).scriptedInput().setHeld(*button, a[1] == "on");
    return "";
}

std::string enterZone(const Args& a, CommandContext& c) {
    if (a.size() != 1) return "usage: enter-zone TAG";
    VehicleController* v = VehiclePackage::of(c.engine).playerVehicle();
    if (!v) return "no current player vehicle";
    for (GameObject* g : c.engine.findAllWithTag(a[0])) {
        for (const auto& comp : g->components()) {
            auto* col = dynamic_cast<Collider*>(comp.get());
            // An object may carry several components and a tag may be on several objects. The
            // search passes over solid or inactive colliders and ends at the first usable trigger.
            if (!col || !col->isTrigger() || !col->isActiveAndEnabled()) continue;
            // Placed on the zone's origin and heading; the enter event fires in the next step.
            v->transform().setPositionAndRotation(col->transform().transformPoint(col->center()),
                                                  col->transform().rotation());
            // Makes the vehicle start at rest in its new place instead of with the velocity it was
            // driving at.
            v->body().setVelocity(glm::vec3(0));
            return "";
        }
    }
    return "no active trigger tagged '" + a[0] + "'";
}

std::string printSpeed(const Args& a, CommandContext& c) {
    if (!a.empty()) return "usage";
    VehicleController* v = VehiclePackage::of(c.engine).playerVehicle();
    if (!v) return "no current player vehicle";
    // std::fixed and the precision stay set on the stream after this line, which is why each
    // printing handler sets its own. std::endl flushes, so the value is out at once.
    c.out << "speed=" << std::fixed << std::setprecision(1) << v->speed() << std::endl;
    return "";
}

std::string expectSpeed(const Args& a, CommandContext& c) {
    if (a.size() != 2) return "usage";
    VehicleController* v = VehiclePackage::of(c.engine).playerVehicle();
    if (!v) return "no current player vehicle";
    // A bound that is no number leaves this handler as std::invalid_argument, not as a returned
    // message.
    const double low = NumberArgument::real(a[0]), high = NumberArgument::real(a[1]);
    const double kmh = v->speed();
    // Both bounds are inclusive: with 40 and 60, a speed of 60 passes and 60.5 fails.
    if (kmh < low || kmh > high)
        return "speed is " + std::to_string(kmh) + " km/h, expected " + a[0] + " to " + a[1];
    return "";
}

std::string printPosition(const Args& a, CommandContext& c) {
    if (a.size() != 1) return "usage";
    GameObject* g = c.engine.findPath(a[0], true);
    if (!g) return "no object " + a[0];
    const glm::vec3 p = g->transform().position();
    // Prints the name as it was given, then x, y and z with three decimals, such as "Bus=1.500
    // 0.000 -20.250".
    c.out << a[0] << "=" << std::fixed << std::setprecision(3) << p.x << " " << p.y << " " << p.z
          << std::endl;
    return "";
}

}  // namespace

void PhysicsCommands::registerAll(AutomationDriver& d) {
    d.addCommand("input", "input BUTTON on|off", input);
    d.addCommand("enter-zone", "enter-zone TAG", enterZone);
    d.addCommand("expect-speed", "expect-speed MIN_KMH MAX_KMH", expectSpeed);
    d.addPrintTopic("speed", "print speed", printSpeed);
    d.addPrintTopic("position", "print position NAME", printPosition);
}

}  // namespace bl
