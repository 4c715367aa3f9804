/*
 * Turns the bus entering a tagged zone into the end of the level: the director is told first, then
 * the leftover objects are destroyed by name.
 */
#include "level/playercontrol.h"

#include "level/GameplayScript.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"

namespace bl {

void playercontrol::destroyNamed(Engine& engine, const char* name) {
    // A name that finds nothing is skipped, so a list may hold objects the scene lacks.
    if (GameObject* o = engine.find(name)) engine.destroy(*o);
}

void playercontrol::onTriggerEnter(Collider& other) {
    Engine& e = engine();
    if (other.gameObject().compareTag("Complete")) {
        GameplayScript::gps->OnGameComplete();
        for (const char* name : {"bus1(Clone)", "RCCCamera", "buslivegarage"})
            destroyNamed(e, name);
    }
    if (other.gameObject().compareTag("Failed")) {
        GameplayScript::gps->OnGameFail();
        for (const char* name : {"bus1(Clone)", "RCCCamera", "pakindoborder"})
            destroyNamed(e, name);
    }
}

}  // namespace bl
