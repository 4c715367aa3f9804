/*
 * Gives physics tests a world bound to the fixture's engine and builders that add ready-made
 * objects to the scene being loaded. The builders return the new object, so a test can go on to
 * configure it or add components.
 */
#pragma once

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {

// A headless engine with a physics world and helpers for the usual objects.
class PhysicsFixture : public EngineFixture {
  protected:
    PhysicsFixture() : world(PhysicsWorld::install(*engine)) {}

    // The 400 × 2 × 400 ground box with its top at y = 0.
    static GameObject& ground(Scene& s) {
        // No Rigidbody is added, so the ground is a collider alone. Height 2 around a centre at y
        // = -1 puts the top at 0.
        GameObject& g = s.createRoot("Ground");
        g.transform().setPosition({0, -1, 0});
        g.addComponent<BoxCollider>(glm::vec3(400, 2, 400));
        return g;
    }
    static GameObject& box(Scene& s, const std::string& name, const glm::vec3& at,
                           const glm::vec3& size = glm::vec3(1), float mass = 1.0f) {
        GameObject& g = s.createRoot(name);
        g.transform().setPosition(at);
        g.addComponent<BoxCollider>(size);
        g.addComponent<Rigidbody>(mass);
        return g;
    }
    static GameObject& zone(Scene& s, const std::string& name, const glm::vec3& at,
                            const glm::vec3& size) {
        GameObject& g = s.createRoot(name);
        g.transform().setPosition(at);
        // The arguments after the size are the collider's offset from the object and the trigger
        // flag.
        g.addComponent<BoxCollider>(size, glm::vec3(0), true);
        return g;
    }

    PhysicsWorld& world;
};

}  // namespace bl::test
