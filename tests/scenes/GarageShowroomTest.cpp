/*
 * Builds the garage showroom scene in a running engine and checks by geometry where its buses,
 * camera and named views stand. The fixture builds a fresh scene for each test and keeps the
 * handles that the builder returns. Some helpers cast a ray or project a point from a view; others
 * project mesh triangles into screen rectangles that can be tested for overlap. The projecting
 * helpers move the showroom's own camera to the view they are given, so a test that cares where
 * the camera starts must read its position before calling them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "scenes/BusPrefabs.h"
#include "scenes/GarageShowroom.h"
#include "tests/scenes/BusBounds.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {

namespace {

constexpr int kBuses = GarageViews::kBuses;
const glm::ivec2 kScreen{1280, 720};

class GarageShowroomTest : public EngineFixture {
  protected:
    void SetUp() override {
        render = &engine->addSystem(std::make_unique<RenderSystem>());
        render->setScreenSize(kScreen);
        loadScene([this](Scene& s) { views = GarageShowroom::build(s); });
        step(3);
    }

    // The bus whose bounds a ray from the view along its forward axis meets first.
    std::optional<int> busSeenFrom(const GameObject& view) const {
        // Stays empty when the ray misses every bus, and an empty result fails the caller's
        // comparison with a bus number.
        std::optional<int> nearest;
        float best = 1e9f;
        for (int b = 0; b < kBuses; ++b) {
            const auto hit =
                boundsOf(*views.bus[b])
                    .intersectRay(view.transform().position(), view.transform().forward());
            // Keeps the smallest hit distance: with hits at 12 for bus 0 and 7 for bus 1 the
            // answer is 1. The strict comparison lets the lower index win a tie.
            if (hit && *hit < best) best = *hit, nearest = b;
        }
        return nearest;
    }

    // A camera placed at the view, as the glide leaves it, sees `point` inside the frame.
    bool inFrame(const GameObject& view, const glm::vec3& point) const {
        Camera& cam = *views.camera->getComponent<Camera>();
        // The camera stays at this view after the call; const covers the fixture's handle, not the
        // object behind it.
        views.camera->transform().setPositionAndRotation(view.transform().position(),
                                                         view.transform().rotation());
        const glm::vec3 p = cam.worldToScreenPoint(point, kScreen);
        // The depth test is needed because a point behind the camera can still project to an x and
        // y inside the screen.
        return p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x <= kScreen.x && p.y <= kScreen.y;
    }

    // Screen boxes of a renderer's sub-mesh seen from `view`: the whole sub-mesh, or each
    // triangle of it, over the vertices in front of the camera.
    struct Footprint {
        // Starts inside out, so the first vertex sets both corners. A box that gets no vertex
        // stays that way and overlaps no real box, since its low edge of 1e9 lies beyond any high
        // edge on screen.
        glm::vec2 lo{1e9f};
        glm::vec2 hi{-1e9f};
        bool overlaps(const Footprint& o) const {
            return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
        }
    };
    std::vector<Footprint> footprints(const MeshRenderer& r, std::size_t submesh,
                                      const GameObject& view, bool perTriangle) const {
        Camera& cam = *views.camera->getComponent<Camera>();
        views.camera->transform().setPositionAndRotation(view.transform().position(),
                                                         view.transform().rotation());
        const Mesh& mesh = *r.mesh();
        const SubMesh& sub = mesh.submeshes()[submesh];
        const glm::mat4& toWorld = r.transform().localToWorld();
        // One box exists from the start, so front() on the result is valid even for a sub-mesh
        // without indices.
        std::vector<Footprint> out(1);
        for (std::uint32_t i = 0; i < sub.indexCount; ++i) {
            // Three indices make a triangle, so six indices give two boxes: the first exists
            // already and i = 3 opens the second.
            if (perTriangle && i % 3 == 0 && i > 0) out.emplace_back();
            const Vertex& v = mesh.vertices()[mesh.indices()[sub.firstIndex + i]];
            const glm::vec3 s =
                cam.worldToScreenPoint(glm::vec3(toWorld * glm::vec4(v.position, 1)), kScreen);
            // A triangle that straddles the camera plane is boxed by its front vertices alone, and
            // one wholly behind it keeps its empty box.
            if (s.z <= 0.0f) continue;
            out.back().lo = glm::min(out.back().lo, glm::vec2(s));
            out.back().hi = glm::max(out.back().hi, glm::vec2(s));
        }
        return out;
    }
    // Footprints of every sub-mesh drawn lit from inside (emissive) that shows in the frame.
    std::vector<Footprint> glowing(const GameObject& view) const {
        // Works per triangle because a sub-mesh can hold shapes that stand apart, and a single box
        // around them would also cover the dark gap between them.
        std::vector<Footprint> out;
        const Footprint frame{{0, 0}, glm::vec2(kScreen)};
        for (const MeshRenderer* r : engine->findObjectsOfType<MeshRenderer>())
            for (std::size_t s = 0; s < r->mesh()->submeshes().size(); ++s) {
                const Material* m = r->drawnMaterial(s);
                if (!m || !m->isKeywordEnabled("_EMISSION")) continue;
                for (const Footprint& f : footprints(*r, s, view, true))
                    if (f.overlaps(frame)) out.push_back(f);
            }
        return out;
    }

    RenderSystem* render = nullptr;
    GarageViews views;
};

TEST_F(GarageShowroomTest, RootsBusesAndCameraAreWhereTheMenuLooks) {
    Scene& s = *engine->activeScene();
    for (const char* root : {"Enviroment", "buse", "camera", "views"})
        EXPECT_NE(s.findRoot(root), nullptr) << root;
    EXPECT_EQ(views.environment.get(), s.findRoot("Enviroment"));
    EXPECT_NE(views.environment->getComponentInChildren<Light>(), nullptr);
    ASSERT_EQ(views.buses->childCount(), static_cast<std::size_t>(kBuses));
    for (int b = 0; b < kBuses; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(&views.buses->child(b), views.bus[b].get());
        EXPECT_EQ(views.bus[b]->name(), "bus" + std::to_string(b));
        const auto* collider = views.bus[b]->getComponent<BoxCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->containsPoint(boundsOf(views.bus[b]->child(0)).center()));
        EXPECT_NEAR(boundsOf(*views.bus[b]).min.y, 0.0f, 0.01f);
    }
    const Camera* cam = views.camera->getComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), GarageShowroom::kCameraFieldOfView);
    EXPECT_EQ(views.camera.get(), s.findRoot("camera"));
    EXPECT_GT(render->lastStats().drawn, 0);
}

TEST_F(GarageShowroomTest, ViewListsHaveTheirNamesAndCounts) {
    const GameObject& root = *engine->activeScene()->findRoot("views");
    ASSERT_NE(root.findChild("startcameraposition"), nullptr);
    EXPECT_EQ(root.findChild("startcameraposition"), views.startcameraposition.get());
    const GameObject* garage = root.findChild("positioncamera");
    ASSERT_NE(garage, nullptr);
    ASSERT_EQ(garage->childCount(), static_cast<std::size_t>(kBuses));
    for (int b = 0; b < kBuses; ++b) {
        EXPECT_EQ(garage->findChild(std::to_string(b)), views.positioncamera[b].get());
        // These list names count from one while the children of positioncamera count from zero:
        // bus 0 has the child "0" there and the list positioncameracustomizationbus1.
        const GameObject* list =
            root.findChild("positioncameracustomizationbus" + std::to_string(b + 1));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->childCount(), static_cast<std::size_t>(GarageViews::kCustomizationViews));
        for (int v = 0; v < GarageViews::kCustomizationViews; ++v)
            EXPECT_EQ(list->findChild(std::to_string(v)), views.customization[b][v].get());
    }
}

TEST_F(GarageShowroomTest, EveryViewLooksAtItsOwnBusFromInsideTheHall) {
    for (int b = 0; b < kBuses; ++b) {
        std::vector<const GameObject*> own{views.positioncamera[b].get()};
        // Customization view 0 is left out here and in the glide test, so neither loop limits
        // where it stands.
        for (int v = 1; v < GarageViews::kCustomizationViews; ++v)
            own.push_back(views.customization[b][v].get());
        for (const GameObject* view : own) {
            SCOPED_TRACE(view->parent()->name() + "/" + view->name() + " bus " + std::to_string(b));
            EXPECT_EQ(busSeenFrom(*view), std::optional<int>(b));
            const glm::vec3 p = view->transform().position();
            EXPECT_LT(std::abs(p.x), 43.0f);
            EXPECT_GT(p.y, 0.3f);
            EXPECT_LT(p.y, 8.5f);
            EXPECT_GT(p.z, -13.0f);
            EXPECT_LT(p.z, 31.0f);
            for (int other = 0; other < kBuses; ++other)
                if (other != b) {
                    EXPECT_FALSE(boundsOf(*views.bus[other]).contains(p)) << other;
                }
        }
        // The whole bus is in the frame of its garage view.
        const Bounds body = boundsOf(*views.bus[b]);
        // Bits 0, 1 and 2 of the number pick max or min on x, y and z: corner 5 is 101 in binary,
        // so it is max.x, min.y, max.z.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 c{corner & 1 ? body.max.x : body.min.x,
                              corner & 2 ? body.max.y : body.min.y,
                              corner & 4 ? body.max.z : body.min.z};
            EXPECT_TRUE(inFrame(*views.positioncamera[b], c))
                << "bus " << b << " corner " << corner;
        }
        // The view numbers carry meaning here: view 5 must show wheel0 and view 4 the steering, so
        // reordering the views breaks these checks.
        const glm::vec3 wheel = views.bus[b]->findPath("wheels/wheel0")->transform().position();
        EXPECT_TRUE(inFrame(*views.customization[b][5], wheel)) << b;
        const glm::vec3 steering = views.bus[b]->findChild("steering")->transform().position();
        EXPECT_TRUE(inFrame(*views.customization[b][4], steering)) << b;
    }
}

// The glide stops once the camera is within 2 units of the bus's garage view, so every other view
// it heads for must lie farther away or the camera would never reach it.
TEST_F(GarageShowroomTest, GlideTargetsLieMoreThanTwoUnitsFromTheGarageView) {
    const glm::vec3 start = views.startcameraposition->transform().position();
    // Exact equality can hold because nothing in this test has moved the camera; a call to inFrame
    // or footprints above this line would change that.
    EXPECT_EQ(views.camera->transform().position(), start);
    for (int b = 0; b < kBuses; ++b) {
        const glm::vec3 g = views.positioncamera[b]->transform().position();
        EXPECT_GT(glm::distance(start, g), 2.0f) << b;
        // The bound of 2.5 leaves half a unit to spare beyond the stopping distance.
        for (int v = 1; v < GarageViews::kCustomizationViews; ++v)
            EXPECT_GT(glm::distance(views.customization[b][v]->transform().position(), g), 2.5f)
                << "bus " << b << " view " << v;
    }
}

TEST_F(GarageShowroomTest, NothingGlowingSitsBehindTheStartTitlesOrTheSpinningEmblem) {
    GameObject& emblem = GarageShowroom::emblem(*views.environment);
    step();
    // In pixels the title box spans x 384 to 896 and y 0 to 108, with y measured down from the top
    // of the 1280 by 720 frame.
    const GameObject& start = *views.startcameraposition;
    // Titles sit centred along the top of the frame.
    const Footprint titles{{0.3f * kScreen.x, 0.0f}, {0.7f * kScreen.x, 0.15f * kScreen.y}};
    const auto glows = glowing(start);
    // An empty list would let both loops over the glows pass with nothing checked.
    ASSERT_FALSE(glows.empty());  // the lamps over the spots, at least
    for (const Footprint& g : glows)
        EXPECT_FALSE(g.overlaps(titles))
            << g.lo.x << "," << g.lo.y << " .. " << g.hi.x << "," << g.hi.y;
    // Turned edge-on or face-on, the emblem never merges with a lamp into one changing shape.
    const MeshRenderer& disc = *emblem.getComponent<MeshRenderer>();
    // The wall check after this loop uses half the mesh width because that much of the disc can
    // reach towards the wall as it turns: a disc 2 wide needs its centre more than 1.3 from z =
    // -14.
    for (float yaw : {0.0f, 45.0f, 90.0f}) {
        emblem.transform().setEulerAngles({0, yaw, 0});
        const Footprint e = footprints(disc, 0, start, false).front();
        for (const Footprint& g : glows) EXPECT_FALSE(e.overlaps(g)) << yaw;
    }
    // Spinning, its rim stays clear of the back wall.
    EXPECT_GT(std::abs(emblem.transform().position().z - (-14.0f)),
              disc.mesh()->bounds().size().x * 0.5f + 0.3f);
}

}  // namespace

}  // namespace bl::test
