/*
 * Exercises the RenderSystem from scene to statistics: culling, camera choice, picking, particles,
 * backends and quality levels. Most tests place boxes, run one engine step through frame() and
 * compare the drawn, culled and camera counts of that step. The counts cover the whole scene, so
 * every extra box or camera a test adds must be reckoned in the expected numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/ParticleSystem.h"
#include "tests/render/RenderSceneFixture.h"

namespace bl::test {

namespace {

class RenderSystemTest : public RenderSceneFixture {
  protected:
    void SetUp() override {
        buildCameraScene();
        mat = std::make_shared<Material>("grey");
    }
    // Statistics belong to the last rendered frame, so a step must come after a scene change
    // before its effect can be read.
    RenderStats frame() {
        step();
        return render->lastStats();
    }
    std::shared_ptr<Material> mat;
};

struct CullCase {
    int layer;
    float distance;
    float layerDistance;  // 0: the far clip
    bool drawn;
};

TEST_F(RenderSystemTest, PerLayerViewDistancesCullFarObjects) {
    // The layer's own distance decides when it is set: on layer 10 with a limit of 300, a box at
    // 250 is drawn and one at 350 is not. With 0 the camera's far clip applies, which lies between
    // 900 and 1100 here.
    const CullCase cases[] = {
        {10, 250, 300, true}, {10, 350, 300, false}, {11, 250, 200, false},
        {0, 900, 0, true},    {0, 1100, 0, false},   {13, 590, 600, true},
    };
    for (const CullCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << " at " << c.distance);
        // Starts at zero for all layers, so a limit from an earlier case does not carry over.
        Camera::LayerDistances d{};
        d[static_cast<std::size_t>(c.layer)] = c.layerDistance;
        camera->setLayerCullDistances(d);
        MeshRenderer& r = addBox("probe", {0, 0, c.distance}, mat, c.layer);
        EXPECT_EQ(frame().drawn, c.drawn ? 1 : 0);
        // The probe is removed and a step run before the next case, since the expected count of 1
        // or 0 allows for a single box.
        engine->destroy(r.gameObject());
        step();
    }
}

TEST_F(RenderSystemTest, DisabledRenderersInactiveObjectsAndObjectsBehindAreNotDrawn) {
    MeshRenderer& shown = addBox("shown", {0, 0, 5}, mat);
    MeshRenderer& off = addBox("off", {0, 1, 5}, mat);
    MeshRenderer& hidden = addBox("hidden", {0, -1, 5}, mat);
    addBox("behind", {0, 0, -5}, mat);
    off.setEnabled(false);
    hidden.gameObject().setActive(false);
    const RenderStats s = frame();
    EXPECT_EQ(s.drawn, 1);
    // Only the box behind the camera counts as culled. The disabled renderer and the inactive
    // object are left out of both counts, so drawn plus culled is not the number of renderers in
    // the scene.
    EXPECT_EQ(s.culled, 1);
    off.setEnabled(true);
    EXPECT_EQ(frame().drawn, 2);
    (void)shown;
}

TEST_F(RenderSystemTest, OnlyEnabledCamerasDrawAndTheMainOneIsTheDeepest) {
    GameObject& second = engine->createObject("IntroCamera");
    Camera& intro = second.addComponent<Camera>();
    intro.setDepth(2);
    // Both cameras are enabled, and the higher depth wins. Once intro is disabled it stops drawing
    // and the choice falls back to the scene's camera.
    EXPECT_EQ(render->mainCamera(), &intro);
    EXPECT_EQ(frame().cameras, 2);
    intro.setEnabled(false);
    EXPECT_FALSE(intro.enabled());
    EXPECT_EQ(frame().cameras, 1);
    EXPECT_EQ(render->mainCamera(), camera);
}

TEST_F(RenderSystemTest, ScreenRayAndPickFollowTheWorldAxes) {
    camera->transform().setLocalEulerAngles({0, 90, 0});  // positive yaw turns right, to +X
    // The middle of a 1280 by 720 screen looks straight along the camera's forward axis, so the
    // ray shows the yaw directly.
    const Ray ray = camera->screenPointToRay({640, 360}, {1280, 720});
    EXPECT_NEAR(ray.direction.x, 1.0f, 1e-4f);
    MeshRenderer& box = addBox("target", {6, 0, 0}, mat);
    EXPECT_EQ(render->pick({640, 360}), &box.gameObject());
    EXPECT_EQ(render->pick({5, 5}), nullptr);
    const glm::vec3 p = camera->worldToScreenPoint({6, 0, 0}, {1280, 720});
    EXPECT_NEAR(p.x, 640.0f, 0.5f);
    EXPECT_NEAR(p.y, 360.0f, 0.5f);
    // The z of a screen point is the distance in front of the camera in world units, not a 0 to 1
    // depth.
    EXPECT_NEAR(p.z, 6.0f, 1e-3f);
}

TEST_F(RenderSystemTest, ParticlesPlayForTheirDurationInGameTime) {
    GameObject& g = engine->createObject("Confetti");
    ParticleSystem::Settings s;
    s.duration = 1.0f;
    s.lifetime = 0.5f;
    // Without this the system could already be running before play() and the first check would
    // fail.
    s.playOnActivate = false;
    auto& ps = g.addComponent<ParticleSystem>(s);
    EXPECT_FALSE(ps.isPlaying());
    ps.play();
    runSeconds(0.5);
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_GT(ps.particles().size(), 0u);
    EXPECT_GT(render->lastStats().particles, 0);
    // By now 1.7 s have passed, more than the 1 s of emission plus the 0.5 s that the last
    // particle lives, so the system has finished by itself.
    runSeconds(1.2);
    EXPECT_FALSE(ps.isPlaying());
    ps.play();
    // With true the system ends at once instead of waiting for living particles to run out.
    ps.stop(true);
    EXPECT_FALSE(ps.isPlaying());
}

// Reads every frame as a drawing backend does, and keeps what the last one held.
class ReadingBackend : public RenderBackend {
  public:
    std::string name() const override { return "reading"; }
    bool drawsPixels() const override { return false; }
    void draw(const RenderFrame& frame) override {
        // Reset on each call, so the sum over all passes describes the latest frame alone.
        drawn = 0;
        for (const CameraPass& pass : frame.passes)
            drawn += static_cast<int>(pass.opaque.size() + pass.transparent.size());
    }
    bool capture(const RenderFrame&, Bitmap&, std::string&) override { return false; }
    int drawn = 0;
};

// Runs the same nine camera turns twice, first with a backend that counts the items it receives
// and then with the null backend, and requires equal statistics. This guards the rule that
// counting may skip building draw lists but must not change the numbers.
TEST_F(RenderSystemTest, TheNullBackendGetsNoFrameButTheSameStatsAsOneThatReadsThem) {
    for (int i = 0; i < 6; ++i) addBox("box" + std::to_string(i), {i * 3.0f - 7.0f, 0, 6}, mat);
    addBox("behind", {0, 0, -5}, mat);
    const auto turn = [&](int frame) {
        // Yaw goes from -60 degrees at frame 0 to 60 at frame 8 in steps of 15, sweeping the view
        // across the row of boxes.
        camera->transform().setLocalEulerAngles({0, frame * 15.0f - 60.0f, 0});
    };
    std::vector<int> drawnByReader, culledByReader;
    auto reading = std::make_unique<ReadingBackend>();
    // Ownership moves to the render system below; the reference may be used only while this
    // backend is installed.
    ReadingBackend& reader = *reading;
    render->setBackend(std::move(reading));
    for (int f = 0; f < 9; ++f) {
        turn(f);
        const RenderStats s = frame();
        EXPECT_EQ(s.drawn, reader.drawn) << "frame " << f;
        drawnByReader.push_back(s.drawn);
        culledByReader.push_back(s.culled);
    }
    render->setBackend(nullptr);  // the null backend
    for (int f = 0; f < 9; ++f) {
        turn(f);
        const RenderStats s = frame();
        EXPECT_EQ(s.drawn, drawnByReader[f]) << "frame " << f;
        EXPECT_EQ(s.culled, culledByReader[f]) << "frame " << f;
        EXPECT_EQ(s.cameras, 1);
    }
    // If every turn drew the same number, equal statistics would prove little, so the sweep must
    // have changed the count.
    EXPECT_NE(*std::min_element(drawnByReader.begin(), drawnByReader.end()),
              *std::max_element(drawnByReader.begin(), drawnByReader.end()));
    // The last frame's stats outlive the scene's renderers.
    const int last = render->lastStats().drawn;
    render->shutdown();
    EXPECT_EQ(render->lastStats().drawn, last);
}

TEST_F(RenderSystemTest, QualityLevelsAreClampedAndLowLevelsShortenViewDistance) {
    render->setQualityLevel(5, true);
    EXPECT_EQ(render->qualityLevel(), 5);
    // Placed at 700 so that it lies inside the view distance of level 5 but outside that of level
    // 0.
    addBox("far", {0, 0, 700}, mat);
    EXPECT_EQ(frame().drawn, 1);
    render->setQualityLevel(0, true);
    EXPECT_EQ(frame().drawn, 0);
    render->setQualityLevel(9, true);
    EXPECT_EQ(render->qualityLevel(), 5);
}

}  // namespace

}  // namespace bl::test
