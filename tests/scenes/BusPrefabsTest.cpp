/*
 * Checks the bus objects that BusPrefabs builds: named parts and materials, sizes, how far the
 * buses differ from one another, template copies and hooks. Before a test the fixture builds one
 * bus per index into a newly loaded scene and keeps plain pointers to them. The tests reach parts
 * by name or child position and read their materials and bounds, so the names and the body's place
 * as first child are part of what is checked.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Engine.h"
#include "scenes/BusMaterials.h"
#include "scenes/BusPrefabs.h"
#include "tests/scenes/BusBounds.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {

namespace {

class BusPrefabsTest : public EngineFixture {
  protected:
    void SetUp() override {
        loadScene([this](Scene& s) {
            GameObject& root = s.createRoot("row");
            for (int i = 0; i < BusPrefabs::kCount; ++i) {
                GameObject& bus = BusPrefabs::build(root, i);
                // Sets the buses 14 units apart along x, bus 2 at x = 28 for example. The bounds
                // read below are in world space, so a test that measures from the bus must
                // subtract its position.
                bus.transform().setLocalPosition({14.0f * i, 0.0f, 0.0f});
                buses[i] = &bus;
            }
        });
    }
    GameObject* buses[BusPrefabs::kCount] = {};
};

// Throws instead of returning null, so a part without a renderer fails its test under its own name
// and callers can chain on the reference.
const MeshRenderer& rendererOf(const GameObject& g) {
    const auto* r = g.getComponent<MeshRenderer>();
    if (!r) throw std::runtime_error(g.name() + " has no renderer");
    return *r;
}

TEST_F(BusPrefabsTest, EveryBusHasThePartsTheScriptsFind) {
    const BusMaterials& m = BusMaterials::of(*engine);
    for (int i = 0; i < BusPrefabs::kCount; ++i) {
        SCOPED_TRACE(i);
        const GameObject& bus = *buses[i];
        EXPECT_EQ(bus.name(), "bus" + std::to_string(i));
        ASSERT_GT(bus.childCount(), 0u);
        const GameObject& body = bus.child(0);
        EXPECT_EQ(body.name(), "body");
        // The paint and dirt looks change the body renderer's first material.
        EXPECT_EQ(rendererOf(body).sharedMaterial(), m.paint(i));
        ASSERT_NE(body.findChild("Door"), nullptr);
        EXPECT_NE(rendererOf(*body.findChild("Door")).mesh(), rendererOf(body).mesh());
        // The assertions in this loop end the test early, because the lookups after it dereference
        // findChild's result unchecked.
        for (const char* name : {"windows", "wheels", "lights", "interior", "steering", "flag"})
            ASSERT_NE(bus.findChild(name), nullptr) << name;
        EXPECT_EQ(rendererOf(*bus.findChild("steering")).sharedMaterial(), m.steering(i));
        EXPECT_EQ(rendererOf(*bus.findChild("flag")).sharedMaterial(), m.flag(i));
        for (const auto& light : rendererOf(*bus.findChild("lights")).sharedMaterials())
            EXPECT_TRUE(light->isKeywordEnabled("_EMISSION"));

        const GameObject& wheels = *bus.findChild("wheels");
        ASSERT_GE(wheels.childCount(), 4u);
        for (std::size_t w = 0; w < wheels.childCount(); ++w) {
            const GameObject& wheel = wheels.child(w);
            EXPECT_EQ(wheel.name(), "wheel" + std::to_string(w));
            EXPECT_EQ(rendererOf(wheel).sharedMaterials().at(1), m.rims(i));
            EXPECT_NEAR(rendererOf(wheel).bounds().min.y, 0.0f, 0.01f) << wheel.name();
        }
    }
}

TEST_F(BusPrefabsTest, BusesAreBusSizedAndTheOrbitStaysOutsideThem) {
    for (int i = 0; i < BusPrefabs::kCount; ++i) {
        SCOPED_TRACE(i);
        const Bounds body = rendererOf(buses[i]->child(0)).bounds();
        EXPECT_NEAR(rendererOf(*buses[i]->findChild("windows")).bounds().size().x, 2.5f, 0.25f);
        EXPECT_GE(body.max.y, 3.0f);
        EXPECT_LE(body.max.y, 4.5f);
        EXPECT_GE(body.size().z, 7.0f);
        EXPECT_LE(body.size().z, 12.3f);

        const Bounds all = boundsOf(*buses[i]);
        EXPECT_NEAR(all.min.y, 0.0f, 0.01f);
        EXPECT_LE(all.size().x, 3.4f);
        // The orbit puts the camera this far from the bus's ground point; it must not land
        // inside the bus at any angle, and must not be clamped.
        const float d = orbitSize(*buses[i]);
        EXPECT_GT(d, 5.0f);
        EXPECT_LT(d, 20.0f);
        const glm::vec3 pivot = buses[i]->transform().position();
        // Takes the farther box face on each axis, so the length is the distance from the pivot to
        // the farthest corner. A box from (-1.5, 0, -6) to (1.5, 3, 6) with the pivot at the
        // origin gives (1.5, 3, 6), about 6.9, which an orbit distance of 12 clears.
        const glm::vec3 far = glm::max(glm::abs(all.min - pivot), glm::abs(all.max - pivot));
        EXPECT_GT(d, glm::length(far));
    }
}

TEST_F(BusPrefabsTest, FiveDistinctBuses) {
    std::set<std::string> names;
    for (int i = 0; i < BusPrefabs::kCount; ++i) {
        names.insert(BusPrefabs::displayName(i));
        for (int j = 0; j < i; ++j) {
            SCOPED_TRACE(std::to_string(j) + " vs " + std::to_string(i));
            const glm::vec4 ci = rendererOf(buses[i]->child(0)).sharedMaterial()->color();
            const glm::vec4 cj = rendererOf(buses[j]->child(0)).sharedMaterial()->color();
            // Leaves out alpha, so paints must differ in red, green or blue: 0.1 in each channel
            // gives about 0.17 and fails, 0.12 gives about 0.21 and passes.
            EXPECT_GT(glm::length(glm::vec3(ci - cj)), 0.2f);
            const glm::vec3 si = boundsOf(*buses[i]).size(), sj = boundsOf(*buses[j]).size();
            EXPECT_GT(glm::length(si - sj), 0.3f);
        }
    }
    EXPECT_EQ(names.size(), 5u);
    EXPECT_THROW(BusPrefabs::displayName(5), std::out_of_range);
    EXPECT_THROW(BusPrefabs::build(*buses[0], -1), std::out_of_range);
    // Bus 0 was the parent of the rejected build, so it must still have just its body and the six
    // parts named in the first test; a refused index may leave no half-built child behind.
    EXPECT_EQ(buses[0]->childCount(), 7u);
}

// A template copy in a level uses the same paint asset, so a colour bought in the garage shows.
TEST_F(BusPrefabsTest, TemplateCopiesShareTheGarageMaterials) {
    BusPrefabs::registerTemplates(*engine);
    for (int i = 0; i < BusPrefabs::kCount; ++i) {
        GameObject& copy = engine->instantiate("bus" + std::to_string(i));
        EXPECT_EQ(copy.name(), "bus" + std::to_string(i) + "(Clone)");
        EXPECT_EQ(copy.child(0).name(), "body");
        EXPECT_EQ(rendererOf(copy.child(0)).sharedMaterial(),
                  rendererOf(buses[i]->child(0)).sharedMaterial());
        EXPECT_TRUE(copy.activeInHierarchy());
    }
}

TEST_F(BusPrefabsTest, HooksAreMadeOnceAndStartInactive) {
    GameObject& bus = *buses[3];
    GameObject& confetti = BusPrefabs::addHook(bus, "Confetti");
    EXPECT_FALSE(confetti.activeSelf());
    // Compares addresses: asking for the same hook again must return the first object, not a
    // second one like it.
    EXPECT_EQ(&BusPrefabs::addHook(bus, "Confetti"), &confetti);
    EXPECT_EQ(bus.child(0).name(), "body");
}

}  // namespace

}  // namespace bl::test
