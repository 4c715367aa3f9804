#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/GlRenderBackend.h"
#include "platform/render/Light.h"
#include "tests/render/RenderSceneFixture.h"

namespace bl::test {

namespace {

// Drawn through the real GL backend in a hidden context; skipped where no GL can be had.
class GlCaptureTest : public RenderSceneFixture {
  protected:
    void SetUp() override {
        std::string error;
        auto gl = GlRenderBackend::createOffscreen(64, 64, error);
        if (!gl) GTEST_SKIP() << error;
        render->setBackend(std::move(gl));
        render->setScreenSize({160, 90});
        buildCameraScene();
        camera->setBackgroundColor({0, 0, 1, 1});
    }

    Bitmap captureAt(int percent) {
        render->setRenderScale(percent);
        return capture();
    }

    // Pixels of the middle row that are neither the box's red nor the background's blue.
    static int blendedInMiddleRow(const Bitmap& img) {
        int n = 0;
        for (int x = 0; x < img.width; ++x) {
            const int r = img.pixel(x, img.height / 2)[0];
            n += r > 40 && r < 215 ? 1 : 0;
        }
        return n;
    }

    Bitmap capture() {
        Bitmap img;
        std::string error;
        EXPECT_TRUE(render->capture(img, error)) << error;
        return img;
    }
};

TEST_F(GlCaptureTest, BoxInFrontShowsItsColourOverTheBackground) {
    auto red = std::make_shared<Material>("red", "Unlit");
    red->setColor({1, 0, 0, 1});
    addBox("box", {0, 0, 3}, red);
    const Bitmap img = capture();
    ASSERT_EQ(img.width, 160);
    ASSERT_EQ(img.height, 90);
    const auto* mid = img.pixel(80, 45);
    EXPECT_GT(mid[0], 200);
    EXPECT_LT(mid[2], 50);
    const auto* corner = img.pixel(2, 2);
    EXPECT_LT(corner[0], 50);
    EXPECT_GT(corner[2], 200);
}

TEST_F(GlCaptureTest, ADeferredTextureIsMadeAtItsFirstUploadAndDrawn) {
    int made = 0;
    auto green = Texture::deferred("deferred green", 2, 2, [&made] {
        ++made;
        const std::uint8_t g[] = {0, 255, 0, 255};
        std::vector<std::uint8_t> px;
        for (int i = 0; i < 4; ++i) px.insert(px.end(), g, g + 4);
        return px;
    });
    auto m = std::make_shared<Material>("textured", "Unlit");
    m->setMainTexture(green);
    addBox("box", {0, 0, 3}, m);
    EXPECT_EQ(made, 0);
    const Bitmap img = capture();
    EXPECT_EQ(made, 1);
    const auto* mid = img.pixel(80, 45);
    EXPECT_LT(mid[0], 50);
    EXPECT_GT(mid[1], 200);
    capture();
    EXPECT_EQ(made, 1);
}

TEST_F(GlCaptureTest, LowerRenderScaleFillsTheWholeFrameAndSoftensEdges) {
    auto red = std::make_shared<Material>("red", "Unlit");
    red->setColor({1, 0, 0, 1});
    addBox("box", {0, 0, 3}, red);
    EXPECT_EQ(blendedInMiddleRow(captureAt(100)), 0);
    for (int percent : {50, 60}) {
        const Bitmap low = captureAt(percent);
        // Stretched back to the window's size, with the box where it was.
        ASSERT_EQ(low.width, 160) << percent;
        ASSERT_EQ(low.height, 90) << percent;
        EXPECT_GT(low.pixel(80, 45)[0], 200) << percent;
        EXPECT_GT(low.pixel(2, 2)[2], 200) << percent;
        EXPECT_GT(low.pixel(157, 87)[2], 200) << percent;
        EXPECT_GT(blendedInMiddleRow(low), 0) << percent;
    }
    EXPECT_EQ(blendedInMiddleRow(captureAt(100)), 0);
}

TEST_F(GlCaptureTest, ObjectOnTheRightAppearsOnTheRightOfTheFrame) {
    auto red = std::make_shared<Material>("red", "Unlit");
    red->setColor({1, 0, 0, 1});
    addBox("box", {1.5f, 0, 4}, red);
    const Bitmap img = capture();
    EXPECT_GT(img.pixel(110, 45)[0], 200);
    EXPECT_LT(img.pixel(50, 45)[0], 50);
}

TEST_F(GlCaptureTest, DisabledRendererIsNotDrawn) {
    auto red = std::make_shared<Material>("red", "Unlit");
    red->setColor({1, 0, 0, 1});
    addBox("box", {0, 0, 3}, red).setEnabled(false);
    EXPECT_LT(capture().pixel(80, 45)[0], 50);
}

TEST_F(GlCaptureTest, ScreenshotsAreOpaqueWhateverTheFramebufferAlphaHolds) {
    // A see-through background and a half-transparent box leave alpha below 1 in the frame;
    // the window shows colour only, and so must the screenshot.
    camera->setBackgroundColor({0, 0, 1, 0.3f});
    auto glass = std::make_shared<Material>("glass", "Unlit");
    glass->setColor({1, 0, 0, 0.5f});
    glass->setBlend(Material::Blend::Transparent);
    addBox("box", {0, 0, 3}, glass);
    const Bitmap img = capture();
    for (const auto& [x, y] : {std::pair{80, 45}, std::pair{2, 2}})
        EXPECT_EQ(img.pixel(x, y)[3], 255) << x << "," << y;
    // The colour is what was drawn: half red over blue in the middle.
    EXPECT_GT(img.pixel(80, 45)[0], 100);
    EXPECT_GT(img.pixel(80, 45)[2], 100);
}

// A lit grey ground, a box standing over it and the sun from the side: the box's shadow falls
// on the ground to its right, seen from above and behind.
class GlShadowTest : public GlCaptureTest {
  protected:
    void SetUp() override {
        GlCaptureTest::SetUp();
        if (IsSkipped()) return;
        render->setScreenSize({320, 180});
        camera->transform().setPosition({0, 6, -2});
        camera->transform().setEulerAngles({40, 0, 0});
        sun = engine->findObjectsOfType<Light>().front();
        sun->transform().setEulerAngles({50, 90, 0});
        for (auto* m : {&groundMaterial, &boxMaterial}) {
            *m = std::make_shared<Material>("grey");
            (*m)->setColor({0.7f, 0.7f, 0.7f, 1});
        }
        GameObject& ground = engine->createObject("ground");
        ground.addComponent<MeshRenderer>(MeshBuilder::makePlane({40, 40}), groundMaterial);
        addBox("box", boxAt, boxMaterial);
    }

    // The ground's brightness (red channel) at a world point on it.
    static int at(const Bitmap& img, const Camera& cam, const glm::vec3& world) {
        const glm::vec3 p = cam.worldToScreenPoint(world, {img.width, img.height});
        return img.pixel(static_cast<int>(p.x), static_cast<int>(p.y))[0];
    }

    // Where the sun's ray through the box's centre meets the ground.
    glm::vec3 shadowCentre() const {
        const glm::vec3 d = sun->transform().forward();
        return boxAt + d * (boxAt.y / -d.y);
    }

    const glm::vec3 boxAt{0, 1.0f, 8};
    Light* sun = nullptr;
    std::shared_ptr<Material> groundMaterial, boxMaterial;
};

TEST_F(GlShadowTest, TheSunsShadowDarkensTheGroundOnlyWhereItFallsAndTheSettingRemovesIt) {
    const glm::vec3 shade = shadowCentre();
    ASSERT_GT(shade.x, 0.5f) << "the shadow falls to the box's right";
    // Ground points well away from the shadow, near and far, on both sides.
    const glm::vec3 lit[] = {{-3, 0, 8},  {0, 0, 4},  {3, 0, 4},
                             {-2, 0, 13}, {4, 0, 13}, {shade.x + 2.5f, 0, 8}};
    render->setShadows(true);
    const Bitmap on = capture();
    render->setShadows(false);
    const Bitmap off = capture();
    EXPECT_LT(at(on, *camera, shade), at(off, *camera, shade) * 0.75f)
        << "darker where the shadow falls";
    EXPECT_NEAR(at(off, *camera, shade), at(off, *camera, {-3, 0, 8}), 6)
        << "no shadow without the setting";
    for (const glm::vec3& p : lit) {
        SCOPED_TRACE(testing::Message() << "ground at " << p.x << "," << p.z);
        // No acne, no stray darkening on the flat ground.
        EXPECT_NEAR(at(on, *camera, p), at(off, *camera, p), 3);
    }
    // The box's own top faces the sun and is not shadowed by itself.
    const glm::vec3 top = boxAt + glm::vec3(0, 0.5f, 0);
    EXPECT_NEAR(at(on, *camera, top), at(off, *camera, top), 3);
}

TEST_F(GlShadowTest, UnlitMaterialsReceiveNoShadowAndTransparentOnesCastNone) {
    const glm::vec3 shade = shadowCentre(), away{-3, 0, 8};
    render->setShadows(true);
    const int shaded = at(capture(), *camera, shade);
    ASSERT_LT(shaded, at(capture(), *camera, away) - 20);
    boxMaterial->setBlend(Material::Blend::Transparent);
    EXPECT_NEAR(at(capture(), *camera, shade), at(capture(), *camera, away), 3)
        << "a transparent box casts no shadow";
    boxMaterial->setBlend(Material::Blend::Opaque);
    groundMaterial->setShader("Unlit");
    const Bitmap unlit = capture();
    EXPECT_EQ(at(unlit, *camera, shade), at(unlit, *camera, away)) << "unlit ground is flat";
}

TEST_F(GlShadowTest, ASinglePlaneCastsWhicheverFaceTheSunLightsAndASolidFromItsBackFaces) {
    for (MeshRenderer* r : engine->findObjectsOfType<MeshRenderer>())
        if (r->gameObject().name() == "box") r->setEnabled(false);
    render->setShadows(true);
    const glm::vec3 shade = shadowCentre(), away{-3, 0, 8};
    // A wall across the sun's path, its front towards the sun, then away from it.
    for (float roll : {90.0f, -90.0f}) {
        SCOPED_TRACE(roll);
        GameObject& wall = engine->createObject("wall");
        wall.transform().setPosition(boxAt);
        wall.transform().setEulerAngles({0, 0, roll});
        wall.addComponent<MeshRenderer>(MeshBuilder::makePlane({1, 1}), boxMaterial);
        const Bitmap img = capture();
        EXPECT_LT(at(img, *camera, shade), at(img, *camera, away) - 20);
        engine->destroy(wall);
        step();
    }
    // A sphere sitting on the ground: its lit side stays as bright as without shadows.
    // A point of it that faces both the sun and the camera.
    const glm::vec3 centre{-2, 1, 6};
    const glm::vec3 toCamera = glm::normalize(camera->transform().position() - centre);
    const glm::vec3 litSide =
        centre + glm::normalize(toCamera - sun->transform().forward()) * 0.95f;
    GameObject& ball = engine->createObject("ball");
    ball.transform().setPosition(centre);
    ball.addComponent<MeshRenderer>(MeshBuilder::makeSphere(1.0f), boxMaterial);
    const Bitmap on = capture();
    render->setShadows(false);
    EXPECT_NEAR(at(on, *camera, litSide), at(capture(), *camera, litSide), 3);
}

}  // namespace

}  // namespace bl::test
