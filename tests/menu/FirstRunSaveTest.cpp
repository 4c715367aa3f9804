// The first menu start against saved values it did not expect.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "menu/MainmenuScript.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UiSystem.h"
#include "scenes/MainMenuScene.h"
#include "tests/support/GameFixture.h"

namespace bl::test {
namespace {

class FirstRunSaveTest : public GameFixture {
  protected:
    void SetUp() override {
        engine->setPrefs(&saved);
        engine->addSystem(std::make_unique<InputSystem>());
        engine->addSystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>()));
        engine->addSystem(std::make_unique<UiSystem>(*engine));
    }
    void startMenu() {
        loadScene(MainMenuScene::build, 1);
        settle();
    }

    MemoryPrefStore saved{&engine->log()};  // reports reads of another type to the game's log
};

TEST_F(FirstRunSaveTest, GrantOnAHugeSavedBalanceStopsAtTheTopWithAnErrorLine) {
    saved.setInt("coin", 2147000000);
    startMenu();
    EXPECT_EQ(saved.getInt("coin"), INT_MAX);
    EXPECT_EQ(saved.getInt("firsttime"), 1);
    EXPECT_EQ(logCount("coins: \"coin\" 2147000000 + 500000 is beyond the balance's range; it "
                       "stops at 2147483647"),
              1u);
}

// The string reads as 0, so the grant is paid again (the store's rule), but not without a word.
TEST_F(FirstRunSaveTest, FirstTimeSavedAsAStringIsReportedOnce) {
    saved.setString("firsttime", "1");
    saved.setInt("coin", 1000);
    startMenu();
    EXPECT_EQ(saved.getInt("coin"), 501000);
    EXPECT_EQ(saved.getInt("firsttime"), 1) << "the write replaces the string";
    EXPECT_EQ(logCount("prefs: \"firsttime\" holds a string, not an int; reading it gives the "
                       "default"),
              1u);
}

}  // namespace
}  // namespace bl::test
