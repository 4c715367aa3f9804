/*
 * Pins down who sees a material change when several renderers share one asset. SetUp puts the same
 * busbody material on two boxes; a test then edits either the asset or one renderer's own copy and
 * compares what drawnMaterial hands back for each. Asking a renderer for material() is what
 * creates the copy, so tests of sharing must read through sharedMaterial or drawnMaterial instead.
 */
#include <gtest/gtest.h>

#include "tests/render/RenderSceneFixture.h"

namespace bl::test {

namespace {

class MaterialTest : public RenderSceneFixture {
  protected:
    void SetUp() override {
        buildCameraScene();
        body = std::make_shared<Material>("busbody");
        a = &addBox("a", {0, 0, 5}, body);
        b = &addBox("b", {1, 0, 5}, body);
    }
    std::shared_ptr<Material> body;
    MeshRenderer* a = nullptr;
    MeshRenderer* b = nullptr;
};

TEST_F(MaterialTest, OwnMaterialIsACopyMadeOnFirstUseAndTheSharedOneStaysTheAsset) {
    EXPECT_FALSE(a->hasOwnMaterial());
    Material& own = a->material();
    // Addresses are compared, not values: a second call must return the same copy, or edits made
    // through the first reference would be lost.
    EXPECT_EQ(&own, &a->material());
    EXPECT_NE(&own, body.get());
    EXPECT_EQ(a->sharedMaterial(), body);
    own.setTexture("_DetailAlbedoMap", Texture::solid("dirt", {0.4f, 0.3f, 0.2f, 1}));
    EXPECT_EQ(body->texture("_DetailAlbedoMap"), nullptr);
    EXPECT_EQ(a->drawnMaterial(0), &own);
    // The other box never asked for its own material, so it still draws the asset without the dirt
    // texture.
    EXPECT_EQ(b->drawnMaterial(0), body.get());
}

TEST_F(MaterialTest, ChangingTheSharedAssetReachesEveryRendererWithoutACopy) {
    body->setFloat("_Metallic", 1.0f);
    body->setFloat("_Glossiness", 1.0f);
    body->enableKeyword("_EMISSION");
    // Neither renderer has called material(), so both read the asset itself and see later edits,
    // including the keyword being switched off again.
    for (MeshRenderer* r : {a, b}) {
        EXPECT_EQ(r->drawnMaterial(0)->getFloat("_Metallic"), 1.0f);
        EXPECT_TRUE(r->drawnMaterial(0)->isKeywordEnabled("_EMISSION"));
    }
    body->disableKeyword("_EMISSION");
    EXPECT_FALSE(b->drawnMaterial(0)->isKeywordEnabled("_EMISSION"));
}

TEST_F(MaterialTest, CopyKeepsEveryKindOfProperty) {
    body->setColor({0.2f, 0.4f, 0.6f, 1});
    body->setMainTexture(Texture::solid("flag", {1, 0, 0, 1}));
    body->setFloat("_Glossiness", 0.7f);
    body->enableKeyword("_EMISSION");
    const Material copy(*body);
    EXPECT_EQ(copy.color(), body->color());
    EXPECT_EQ(copy.mainTexture(), body->mainTexture());
    EXPECT_EQ(copy.getFloat("_Glossiness"), 0.7f);
    EXPECT_TRUE(copy.isKeywordEnabled("_EMISSION"));
    // The copy constructor marks the name, while a colour that was never set reads as opaque white
    // rather than raising an error.
    EXPECT_EQ(copy.name(), "busbody (Instance)");
    EXPECT_EQ(Material("m").color("_Unset"), glm::vec4(1.0f));
}

TEST_F(MaterialTest, RendererWithoutMaterialRaisesOnMaterialAccess) {
    GameObject& g = engine->createObject("bare");
    // Added with no mesh or material, so there is nothing to copy and the access throws.
    auto& r = g.addComponent<MeshRenderer>();
    EXPECT_THROW(r.material(), std::out_of_range);
}

}  // namespace

}  // namespace bl::test
