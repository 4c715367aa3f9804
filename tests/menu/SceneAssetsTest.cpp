/*
 * Checks that loading a scene again reuses the meshes, textures and clips already made, and that a
 * menu loaded while the managers are alive adds no second set. Made reads how many assets the
 * shared caches have generated, while Drawn collects what the loaded scene really uses; together
 * they also catch an asset that is rebuilt outside a cache. The caches belong to the process and
 * may already be filled by an earlier test, so counts are compared between two moments and not
 * with fixed numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "monetization/AdsManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/AssetCache.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "scenes/BusMeshes.h"
#include "scenes/GameScenes.h"
#include "scenes/MainMenuScene.h"
#include "scenes/ProvingGround.h"
#include "scenes/SplashScene.h"
#include "shell/SceneTable.h"
#include "shell/SoundManager.h"
#include "tests/support/GameFixture.h"

namespace bl::test {
namespace {

// What the process's asset caches have made so far.
struct Made {
    // The initialisers read the counters as the object is constructed, so each Made() is a
    // snapshot of that moment.
    std::size_t clips = AssetCache<AudioClip>::shared().generated();
    std::size_t textures = AssetCache<Texture>::shared().generated();
    std::size_t meshes = AssetCache<Mesh>::shared().generated();
    bool operator==(const Made&) const = default;
};

// Every mesh and texture the loaded scene draws, held so that none is freed and its address
// reused while a test compares two builds.
struct Drawn {
    // Shared pointers compare by address, so two sets are equal only if they hold the very same
    // objects; a rebuilt mesh with equal contents would differ.
    std::set<std::shared_ptr<const Mesh>> meshes;
    std::set<std::shared_ptr<const Texture>> textures;

    explicit Drawn(const Engine& engine) {
        for (const MeshRenderer* r : engine.findObjectsOfType<MeshRenderer>(true)) {
            // Null meshes, materials and textures are skipped, so an empty set really means that
            // nothing is drawn.
            if (r->mesh()) meshes.insert(r->mesh());
            for (const auto& m : r->sharedMaterials())
                if (m && m->mainTexture()) textures.insert(m->mainTexture());
        }
        for (const Image* image : engine.findObjectsOfType<Image>(true))
            if (image->sprite()) textures.insert(image->sprite());
    }
};

// The root objects of each scene as built, before anything in it has loaded (a copy of a
// manager destroys itself on load).
class BuiltRoots : public EngineSystem {
  public:
    void sceneLoaded(Scene& scene) override {
        // Cleared on each load, so the names describe the latest build only.
        names.clear();
        for (const auto& root : scene.roots()) names.insert(root->name());
    }
    std::set<std::string> names;
};

// The real splash and menu scenes, as the game loads them.
class SceneAssetsTest : public GameFixture {
  protected:
    void SetUp() override {
        engine->addSystem(std::make_unique<InputSystem>());
        engine->addSystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>()));
        engine->addSystem(std::make_unique<UiSystem>(*engine));
        // The engine owns the system and built_ merely points to it, so it must not be used once
        // the engine has released it.
        built_ = &engine->addSystem(std::make_unique<BuiltRoots>());
        engine->registerScene(SceneTable::kSplash, "splash", SplashScene::build);
        engine->registerScene(SceneTable::kMainMenu, "menu", MainMenuScene::build);
    }
    void load(int index) {
        engine->loadSceneAsync(index);
        step();
        settle();
    }
    // The renderer belongs to the loaded scene. Tests that load again keep the address of its mesh
    // or texture, not this reference.
    MeshRenderer& renderer(const char* path) {
        return *engine->findPath(path, true)->getComponent<MeshRenderer>();
    }
    bool built(const char* root) const { return built_->names.count(root) != 0; }
    BuiltRoots* built_ = nullptr;
};

TEST_F(SceneAssetsTest, ASecondMenuBuildMakesNoAssetAndSharesTheFirstOnes) {
    load(SceneTable::kMainMenu);
    // Taken after the first load, which may itself have had to generate assets.
    const Made first;
    const Mesh* body = renderer("bus0/body").mesh().get();
    const Texture* floor = renderer("Enviroment/floor").sharedMaterial()->mainTexture().get();
    load(SceneTable::kMainMenu);
    EXPECT_EQ(Made(), first);
    EXPECT_EQ(renderer("bus0/body").mesh().get(), body);
    EXPECT_EQ(renderer("Enviroment/floor").sharedMaterial()->mainTexture().get(), floor);
}

TEST_F(SceneAssetsTest, AssetsOutliveTheEngineThatFirstAskedForThem) {
    load(SceneTable::kMainMenu);
    // Weak pointers keep nothing alive, so if they have not expired after shutdown, something
    // other than this test still owns the assets.
    const std::weak_ptr<Mesh> body = renderer("bus0/body").mesh();
    const std::weak_ptr<AudioClip> music = SoundManager::_SoundManager->loading;
    engine->shutdown();
    ASSERT_FALSE(body.expired());
    ASSERT_FALSE(music.expired());
    // The next engine of the process gets the very same assets.
    EXPECT_EQ(BusMeshes::of(0).body, body.lock());
    // Compares addresses: the clip the sound manager held as loading must come back itself, not an
    // equal one generated anew.
    EXPECT_EQ(SynthSounds::musicLoop(2), music.lock());
}

TEST_F(SceneAssetsTest, AMenuAfterTheSplashMakesNoManagerCopies) {
    load(SceneTable::kSplash);
    SoundManager* sounds = SoundManager::_SoundManager.get();
    AdsManager* ads = AdsManager::instance.get();
    ASSERT_TRUE(sounds && ads);
    load(SceneTable::kMainMenu);
    // Looks at the roots as built, because a copy that destroyed itself on load would be missing
    // from the live counts below.
    for (const char* copy : {"SoundManager", "AdsManager", "AdsPersistent"})
        EXPECT_FALSE(built(copy)) << copy;
    EXPECT_EQ(engine->findObjectsOfType<SoundManager>(true).size(), 1u);
    EXPECT_EQ(engine->findObjectsOfType<AdsManager>(true).size(), 1u);
    EXPECT_EQ(SoundManager::_SoundManager.get(), sounds);
    EXPECT_EQ(AdsManager::instance.get(), ads);
}

TEST_F(SceneAssetsTest, AMenuStartedOnItsOwnMakesTheManagersThatStayLive) {
    load(SceneTable::kMainMenu);
    EXPECT_TRUE(built("SoundManager") && built("AdsManager"));
    ASSERT_TRUE(SoundManager::_SoundManager);
    ASSERT_TRUE(AdsManager::instance);
    EXPECT_TRUE(SoundManager::_SoundManager->loading);
    load(SceneTable::kMainMenu);
    EXPECT_TRUE(SoundManager::_SoundManager) << "survives the next load";
    // The names now come from the second build, so this shows that it saw the living manager and
    // made none.
    EXPECT_FALSE(built("SoundManager"));
    EXPECT_EQ(engine->findObjectsOfType<SoundManager>(true).size(), 1u);
}

// A scene built a second time draws the very meshes and textures of the first build: nothing
// generated is made again, whether or not it goes through a cache.
TEST_F(SceneAssetsTest, ASecondBuildOfEachSceneDrawsTheFirstBuildsAssets) {
    // Needed before the loop, since SetUp registers only the splash and the menu.
    GameScenes::registerAll(*engine);
    for (int index :
         {int{SceneTable::kMainMenu}, int{GameScenes::kSandbox}, int{ProvingGround::kBuildIndex}}) {
        SCOPED_TRACE("scene " + std::to_string(index));
        load(index);
        // Stays in scope through the second load, which keeps the first build's addresses taken
        // until the sets are compared.
        const Drawn first(*engine);
        // Read after this scene's first load, so assets that are new to this scene do not count
        // against its second build.
        const Made made;
        // Two empty sets would compare equal and prove nothing.
        ASSERT_FALSE(first.meshes.empty());
        load(index);
        const Drawn second(*engine);
        EXPECT_EQ(Made(), made);
        EXPECT_EQ(second.meshes, first.meshes);
        EXPECT_EQ(second.textures, first.textures);
    }
}

}  // namespace
}  // namespace bl::test
