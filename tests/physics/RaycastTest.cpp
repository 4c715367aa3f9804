/*
 * Casts rays along a row of objects at y = 50 and checks which collider is met first and where.
 * SetUp builds the row anew for each test: a trigger, a tagged wall and a body whose two colliders
 * sit on child objects. Since the objects lie on one line, the expected distances follow from the
 * box faces.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/physics/PhysicsFixture.h"

namespace bl::test {
namespace {

class RaycastTest : public PhysicsFixture {
  protected:
    void SetUp() override {
        loadScene([](Scene& s) {
            // Everything high above the world origin, along +x.
            zone(s, "Zone", {5, 50, 0}, glm::vec3(1));
            GameObject& wall = s.createRoot("Wall");
            wall.setTag("Player");
            wall.transform().setPosition({10, 50, 0});
            wall.addComponent<BoxCollider>(glm::vec3(1));
            GameObject& body = s.createRoot("Body");
            body.transform().setPosition({20, 50, 0});
            // Kinematic, so the body stays at its height although nothing supports it.
            body.addComponent<Rigidbody>(1.0f, true);
            // The offsets centre the two boxes at x = 18 and x = 22, so their outer faces are at
            // 17.5 and 22.5. A hit names the child that holds the collider, not the body.
            body.createChild("Front").addComponent<BoxCollider>(glm::vec3(1), glm::vec3(-2, 0, 0));
            body.createChild("Back").addComponent<BoxCollider>(glm::vec3(1), glm::vec3(2, 0, 0));
        });
    }
};

struct RayCase {
    glm::vec3 origin;
    glm::vec3 dir;
    float maxDistance;
    bool triggers;
    std::string expect;  // "" for no hit
    float distance;
};

// Distances run from the origin to the near face: 10 - 0.5 = 9.5 for the wall, 17.5 - 10 = 7.5 for
// Front and 30 - 22.5 = 7.5 for Back.
TEST_F(RaycastTest, FirstColliderAlongTheRay) {
    const float inf = PhysicsWorld::kUnlimited;
    const RayCase cases[] = {
        {{0, 50, 0}, {1, 0, 0}, inf, false, "Wall", 9.5f},    // the trigger is skipped
        {{0, 50, 0}, {1, 0, 0}, inf, true, "Zone", 4.5f},     // unless asked for
        {{0, 50, 0}, {1, 0, 0}, 9.0f, false, "", 0.0f},       // length limit
        {{10, 50, 0}, {1, 0, 0}, inf, false, "Front", 7.5f},  // starts inside the wall
        {{30, 50, 0}, {-1, 0, 0}, inf, false, "Back", 7.5f},  // other part of the body
        {{0, 50, 0}, {-1, 0, 0}, inf, false, "", 0.0f},
    };
    for (const RayCase& c : cases) {
        auto hit = world.raycast(c.origin, c.dir, c.maxDistance, c.triggers);
        SCOPED_TRACE(c.expect);
        if (c.expect.empty()) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->gameObject().name(), c.expect);
        EXPECT_NEAR(hit->distance, c.distance, 0.01f);
    }
}

TEST_F(RaycastTest, HitObjectCarriesItsTag) {
    // With the default arguments the ray passes the trigger at x = 5 and stops at the wall, whose
    // normal points back towards the origin of the ray.
    auto hit = world.raycast({0, 50, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->gameObject().compareTag("Player"));
    EXPECT_NEAR(hit->point.x, 9.5f, 0.01f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 0.01f);
}

}  // namespace
}  // namespace bl::test
