/*
 * Tests the sun's shadow in two stages. The ShadowFrustum tests check the fitted box alone: that
 * it moves in whole texels and covers the right stretch of ground. The ShadowPassTest cases then
 * build frames from a real scene and check when a shadow pass is present, which items cast into it
 * and which camera passes use it. Frames come straight from buildFrame, so no drawing backend is
 * needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/ShadowFrustum.h"
#include "tests/render/RenderSceneFixture.h"

namespace bl::test {

namespace {

// Where a world point lands in the shadow map, in texels.
glm::vec2 texelOf(const ShadowFrustum& f, const glm::vec3& world) {
    // Dividing by w gives -1 to 1, halving and shifting gives 0 to 1, and the map size turns that
    // into texels; the centre of the box thus lands at half of kMapSize.
    const glm::vec4 c = f.viewProjection() * glm::vec4(world, 1.0f);
    return (glm::vec2(c) / c.w * 0.5f + 0.5f) * static_cast<float>(ShadowFrustum::kMapSize);
}

TEST(ShadowFrustumTest, MovingTheCameraShiftsTheMapByWholeTexelsOnly) {
    const glm::vec3 sun = glm::normalize(glm::vec3(0.3f, -1.0f, 0.4f));
    const glm::vec3 forward = glm::normalize(glm::vec3(0.2f, -0.3f, 1.0f));
    // The point stays fixed while the camera moves, so any change in its map position comes from
    // the refitted box.
    const glm::vec3 ground{12.3f, 0.0f, 30.7f};
    const glm::vec2 first = texelOf(ShadowFrustum::fit({0, 3, 0}, forward, sun), ground);
    for (float step : {0.013f, 0.21f, 1.7f, 9.4f}) {
        SCOPED_TRACE(step);
        const glm::vec2 t =
            texelOf(ShadowFrustum::fit({step, 3, step * 0.6f}, forward, sun), ground);
        const glm::vec2 shift = t - first;
        // A shimmer would show as a fraction of a texel here.
        EXPECT_NEAR(shift.x, std::round(shift.x), 0.02f);
        // A whole-texel shift leaves the point at the same place within its texel, which keeps the
        // edges of still shadows steady as the camera travels.
        EXPECT_NEAR(shift.y, std::round(shift.y), 0.02f);
    }
}

TEST(ShadowFrustumTest, TheBoxCoversTheGroundAheadOfTheCameraAndNotFarBeyond) {
    const glm::vec3 sun = glm::normalize(glm::vec3(0.3f, -1.0f, 0.4f));
    const ShadowFrustum f = ShadowFrustum::fit({0, 3, 0}, {0, 0, 1}, sun);
    const auto inside = [&](const glm::vec3& p) {
        // In clip space a point is inside when x, y and z all lie between -w and w, so depth is
        // tested along with the sides.
        const glm::vec4 c = f.viewProjection() * glm::vec4(p, 1.0f);
        return std::abs(c.x) <= c.w && std::abs(c.y) <= c.w && std::abs(c.z) <= c.w;
    };
    for (const glm::vec3& p : {glm::vec3(0, 0, 0), glm::vec3(0, 0, 80), glm::vec3(-40, 0, 40),
                               glm::vec3(40, 0, 40), glm::vec3(0, 20, 40)})
        EXPECT_TRUE(inside(p)) << p.x << "," << p.y << "," << p.z;
    // Upper limits on the reach: a box stretched this far would spend its texels on ground that is
    // far away or behind the camera.
    EXPECT_FALSE(inside({0, 0, 200}));
    EXPECT_FALSE(inside({0, 0, -120}));
    // A tall caster far up-sun still lands in the map.
    EXPECT_TRUE(inside(glm::vec3(0, 0, 40) - sun * 150.0f));
    // The box is 2 * kRadius wide and spread over kMapSize texels, which gives the world size of
    // one texel.
    EXPECT_NEAR(f.texel, 2 * ShadowFrustum::kRadius / ShadowFrustum::kMapSize, 1e-6f);
}

class ShadowPassTest : public RenderSceneFixture {
  protected:
    void SetUp() override {
        buildCameraScene();
        opaque = std::make_shared<Material>("grey");
        glass = std::make_shared<Material>("glass");
        glass->setBlend(Material::Blend::Transparent);
    }
    std::shared_ptr<Material> opaque, glass;
};

TEST_F(ShadowPassTest, OnlyFramesForPixelsWithShadowsOnCarryTheSunsPass) {
    addBox("box", {0, 0, 5}, opaque);
    // The second argument says whether the frame is meant for pixels; without it the shadow pass
    // stays off even though shadows are on.
    EXPECT_FALSE(render->buildFrame({160, 90}, false).shadow.enabled) << "headless: no work";
    const RenderFrame drawn = render->buildFrame({160, 90}, true);
    EXPECT_TRUE(drawn.shadow.enabled);
    EXPECT_EQ(drawn.shadow.casters.size(), 1u);
    ASSERT_EQ(drawn.passes.size(), 1u);
    EXPECT_TRUE(drawn.passes[0].shadowed);
    render->setShadows(false);
    const RenderFrame off = render->buildFrame({160, 90}, true);
    EXPECT_FALSE(off.shadow.enabled);
    // Switching the setting off must also drop the caster list, while the camera pass itself
    // remains.
    EXPECT_TRUE(off.shadow.casters.empty());
    EXPECT_FALSE(off.passes[0].shadowed);
}

// Each box except the first two breaks one condition for casting: blending, distance, the main
// camera's layer mask, or its own castsShadows flag. The two planes differ only in height, which
// separates ground from canopy.
TEST_F(ShadowPassTest, CastersAreTheOpaqueItemsNearTheViewThatTheMainCameraCouldShow) {
    addBox("shown", {0, 0, 5}, opaque);
    // Out of view but up-sun of it: its shadow can fall into view.
    addBox("beside", {-6, 0, 5}, opaque);
    addBox("glass", {1, 0, 5}, glass);
    addBox("far", {0, 0, 600}, opaque);
    addBox("hidden layer", {0, 1, 5}, opaque, 9);
    addBox("roof lit from inside", {0, -1, 5}, opaque).setCastsShadows(false);
    // Flat at the ground (the boxes' feet): nothing under it to shade. Flat up high: a canopy.
    for (float y : {-0.5f, 3.0f}) {
        GameObject& flat = engine->createObject(y < 0 ? "ground" : "canopy");
        flat.transform().setPosition({0, y, 8});
        flat.addComponent<MeshRenderer>(MeshBuilder::makePlane({30, 30}), opaque);
    }
    // Clears bit 9 only, so the box on layer 9 is invisible to the main camera and must not leave
    // a shadow without a visible source.
    camera->setCullingMask(~(1u << 9));
    GameObject& mapCam = engine->createObject("map camera");
    Camera& map = mapCam.addComponent<Camera>();
    // A camera that draws into a texture gets its own pass, and that pass must stay unshadowed.
    map.setTargetTexture(Texture::renderTarget("map", 64, 64));
    const RenderFrame f = render->buildFrame({160, 90}, true);
    std::vector<std::string> casters;
    for (const DrawItem& item : f.shadow.casters) casters.push_back(item.mesh->name());
    // Sorted because the order of casters is not part of the contract. The names are those of the
    // meshes, so the check counts kinds: two boxes and one plane.
    std::sort(casters.begin(), casters.end());
    EXPECT_EQ(casters, (std::vector<std::string>{"Box", "Box", "Plane"}))
        << "shown, beside and the canopy";
    for (const CameraPass& p : f.passes) EXPECT_EQ(p.shadowed, p.target == nullptr);
}

}  // namespace

}  // namespace bl::test
