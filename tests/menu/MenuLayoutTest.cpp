/*
 * Measures the menu's panels at eleven window sizes and checks that controls stay inside the
 * window and that controls and labels keep clear of the banners and of each other. A test opens a
 * panel with press(), then checkEveryWindow() calls screenAt() for each size, which resizes, lays
 * out the UI and sorts the nodes into controls, labels and banners for checkControls() and
 * checkLabels(). A Screen points into `nodes_`, which the next screenAt() replaces, so use it up
 * before asking for another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/adoverlay/AdOverlaySystem.h"
#include "platform/input/InputSystem.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "scenes/MainMenuScene.h"
#include "tests/support/GameFixture.h"

namespace bl::test {
namespace {

// 4:3, 5:4, 16:10, 16:9, 21:9 and square windows from the smallest to the largest supported.
constexpr glm::ivec2 kWindows[] = {{800, 600},  {1024, 768}, {1280, 1024}, {1280, 800},
                                   {1280, 720}, {1366, 768}, {1920, 1200}, {1920, 1080},
                                   {1680, 720}, {1920, 823}, {1000, 1000}};

// Rectangles that cut into each other by up to half a pixel still count as touching. If one ends
// at x 100.5 and the other starts at 100, the test is 100 < 100, which is false; an end at 101
// would be an overlap.
bool overlaps(const UiRect& a, const UiRect& b) {
    // A pixel of contact is no overlap.
    return a.min.x < b.max.x - 0.5f && b.min.x < a.max.x - 0.5f && a.min.y < b.max.y - 0.5f &&
           b.min.y < a.max.y - 0.5f;
}

std::string str(const UiRect& r) {
    std::ostringstream o;
    o << "(" << r.min.x << "," << r.min.y << ")-(" << r.max.x << "," << r.max.y << ")";
    return o.str();
}

// An object counts as inside itself, which the callers rely on when they compare a control's own
// node. A null ancestor gives false, because the walk stops before it would compare null.
bool inside(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* g = object; g; g = g->parent())
        if (g == ancestor) return true;
    return false;
}

// What a player sees of a panel: every control and label above the top-most full-window cover.
struct Screen {
    struct Label {
        // The layout's block is the area the text itself takes up. It is what the checks compare,
        // not the object's box.
        const GameObject* object;
        Text::Layout layout;
    };
    struct Control {
        const UiNode* node;
        UiRect rect;  // what the player sees of it: a slider's knob reaches past its ends
    };
    std::vector<Control> controls;
    std::vector<Label> labels;
    std::vector<UiRect> banners;
};

// Adds the ad overlay to the usual systems, so that the banners have real rectangles in the layout
// and not just positions in a list.
class MenuLayoutTest : public GameFixture {
  protected:
    void SetUp() override {
        engine->addSystem(std::make_unique<InputSystem>());
        engine->addSystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>()));
        engine->addSystem(std::make_unique<UiSystem>(*engine));
        // The banners as the window draws them.
        engine->addSystem(std::make_unique<AdOverlaySystem>(*engine, ads()));
        for (int index : {2, 7})
            engine->registerScene(index, "level", [](Scene& s) { s.createRoot("level"); });
    }

    // Waits for the menu to settle after the click, where a single frame could leave a panel or
    // banner half way and spoil the measurements.
    void press(const std::string& op, const std::string& arg = "") {
        int clicked = 0;
        for (Button* b : engine->findObjectsOfType<Button>())
            if (b->operation() == op && b->argument() == arg && b->clickable() && ++clicked == 1)
                b->click();
        ASSERT_EQ(clicked, 1) << op << " " << arg;
        settle();
    }

    std::string path(const GameObject* g) {
        std::string out;
        for (; g; g = g->parent()) out = "/" + g->name() + out;
        return out;
    }

    // The knob is 1.5 times the bar's height across, centred on the bar's ends at its extremes.
    static UiRect withKnob(const UiNode& n) {
        if (!n.slider->showHandle()) return n.rect;
        // For a bar 20 high the knob is 30 across. Centred on an end it reaches 15 past it, and it
        // stands out 5 above and below, hence the factors 0.75 and 0.25.
        const float h = n.rect.size().y;
        return {n.rect.min - glm::vec2(0.75f, 0.25f) * h, n.rect.max + glm::vec2(0.75f, 0.25f) * h};
    }

    Screen screenAt(glm::ivec2 window) {
        engine->system<RenderSystem>()->setScreenSize(window);
        step();  // the overlay places its banners for the new size
        UiSystem& ui = *engine->system<UiSystem>();
        nodes_ = ui.layout();
        Screen s;
        const GameObject* overlay = engine->system<AdOverlaySystem>()->canvas();
        std::vector<UiNode> game;
        // Banner nodes are noted and the overlay's nodes are dropped, so the search for a cover
        // and later hit tests see just the game's own UI.
        for (const UiNode& n : nodes_) {
            const GameObject* parent = n.object->parent();
            if (parent && parent->name() == "Banners" && inside(parent, overlay))
                s.banners.push_back(n.rect);
            if (!inside(n.object, overlay)) game.push_back(n);
        }
        // The list must have its final contents before the loops below, since the controls keep
        // pointers to its elements.
        nodes_ = std::move(game);
        // Finds the last hittable node that fills the window. What comes before it in the layout
        // lies underneath, so collecting starts there, or at 0 when nothing covers the window.
        // Half a pixel of slack allows for rounding at the edges.
        std::size_t first = 0;
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            const UiNode& n = nodes_[i];
            if (n.hittable && n.rect.min.x <= 0.5f && n.rect.min.y <= 0.5f &&
                n.rect.max.x >= window.x - 0.5f && n.rect.max.y >= window.y - 0.5f)
                first = i;
        }
        for (std::size_t i = first; i < nodes_.size(); ++i) {
            const UiNode& n = nodes_[i];
            if (n.button && n.button->clickable()) s.controls.push_back({&n, n.rect});
            if (n.slider && n.slider->interactable()) s.controls.push_back({&n, withKnob(n)});
            for (Graphic* g : n.graphics)
                if (auto* t = dynamic_cast<Text*>(g); t && !t->text().empty())
                    s.labels.push_back(
                        {n.object, t->layoutIn(*ui.fonts().get(t->font()), n.rect, n.scale)});
        }
        return s;
    }

    // Everything a player could fault on this panel at every window size.
    void checkEveryWindow(const std::string& panel, std::size_t banners) {
        for (glm::ivec2 w : kWindows) {
            SCOPED_TRACE(panel + " at " + std::to_string(w.x) + "x" + std::to_string(w.y));
            const Screen s = screenAt(w);
            // Fatal, because with a banner missing the overlap checks below would pass without
            // having compared anything. The same goes for the labels.
            ASSERT_EQ(s.banners.size(), banners);
            ASSERT_FALSE(s.labels.empty());
            checkControls(s, w);
            checkLabels(s);
        }
    }

    void checkControls(const Screen& s, glm::ivec2 window) {
        for (const Screen::Control& c : s.controls) {
            const std::string name = path(c.node->object);
            EXPECT_TRUE(c.rect.min.x >= 0 && c.rect.min.y >= 0 && c.rect.max.x <= window.x &&
                        c.rect.max.y <= window.y)
                << name << " leaves the window: " << str(c.rect);
            for (const UiRect& b : s.banners)
                EXPECT_FALSE(overlaps(c.rect, b))
                    << name << " " << str(c.rect) << " under the banner " << str(b);
            // Both nodes lie in the same vector, so comparing their addresses is valid and takes
            // each pair once. A control nested in another shares its area by design and is left
            // out.
            for (const Screen::Control& o : s.controls)
                if (o.node < c.node && !inside(o.node->object, c.node->object) &&
                    !inside(c.node->object, o.node->object)) {
                    EXPECT_FALSE(overlaps(c.rect, o.rect))
                        << name << " overlaps " << path(o.node->object);
                }
        }
    }

    void checkLabels(const Screen& s) {
        for (const Screen::Label& l : s.labels) {
            const std::string name = path(l.object);
            EXPECT_TRUE(l.layout.fits) << name << " does not fit its box";
            for (const UiRect& b : s.banners)
                EXPECT_FALSE(overlaps(l.layout.block, b))
                    << name << " " << str(l.layout.block) << " under the banner " << str(b);
            // A caption naturally lies on its own button, so a label is compared just with
            // controls it does not belong to.
            for (const Screen::Control& c : s.controls)
                if (!inside(l.object, c.node->object)) {
                    EXPECT_FALSE(overlaps(l.layout.block, c.rect))
                        << name << " lies on " << path(c.node->object);
                }
        }
    }

    std::vector<UiNode> nodes_;
};

TEST_F(MenuLayoutTest, EveryPanelKeepsItsControlsAndLabelsClearOfItsBannersAndEachOther) {
    loadScene(MainMenuScene::build, 1);
    settle();
    checkEveryWindow("welcome", 1);
    press("closedailyreward");
    checkEveryWindow("main menu", 1);
    press("tosetting");
    checkEveryWindow("settings", 2);
    press("exitsetting");
    press("toexit");
    checkEveryWindow("exit", 2);
    press("exitexit");
    press("maintogarage");
    checkEveryWindow("garage", 1);
    press("customization");
    checkEveryWindow("customization", 1);
    press("backfromcustomization");
    // Nothing in the menu shows the notice today, but the scene has it ready.
    engine->findPath("Canvas/comingsoon", true)->setActive(true);
    checkEveryWindow("coming soon", 1);
    press("endcomingsoon");
    // One step up shows bus 1, which has not been bought, so the price and the buy button are on
    // screen. The step back is needed because the owned bus 0 can be selected.
    press("leftbus");
    checkEveryWindow("garage, a bus for sale", 1);
    press("rightbus");
    press("selectbus");
    checkEveryWindow("modes", 3);
    for (int mode = 0; mode < 4; ++mode) {
        press("selectmode", std::to_string(mode));
        checkEveryWindow("levels of mode " + std::to_string(mode), 3);
        press("exitlevel");
    }
    // A locked level with its reward button.
    prefs.setInt("modelevel", 3);
    // Choosing the mode reads the counter again. With 3, level index 3 is the next one and those
    // after it are locked; level 1, pressed below, is already unlocked.
    press("selectmode", "0");
    checkEveryWindow("levels with locked ones", 3);
    press("selectlevel", "1");
    checkEveryWindow("loading", 3);
}

// Every visit of a mode grows the next level's tile and shrinks the played ones again; however
// often a player comes back, the tiles keep to their own places and their texts stay readable.
TEST_F(MenuLayoutTest, LevelTilesKeepClearOfEachOtherOverRepeatedVisits) {
    loadScene(MainMenuScene::build, 1);
    settle();
    press("closedailyreward");
    press("maintogarage");
    press("selectbus");
    // The next level in the top row, with a locked one right of it and below it.
    prefs.setInt("modelevel", 3);
    // The sixth visit is left open, so the tiles are measured after six rounds of scaling.
    for (int visit = 1; visit <= 6; ++visit) {
        press("selectmode", "0");
        if (visit < 6) press("exitlevel");
    }
    const GameObject* grid = engine->findPath("Canvas/levelspanel0/levels", true);
    ASSERT_TRUE(grid);
    for (glm::ivec2 w : kWindows) {
        SCOPED_TRACE(std::to_string(w.x) + "x" + std::to_string(w.y));
        const Screen s = screenAt(w);
        checkControls(s, w);
        checkLabels(s);
        std::vector<const UiNode*> tiles;
        for (const UiNode& n : nodes_)
            if (n.object->parent() == grid) tiles.push_back(&n);
        ASSERT_EQ(tiles.size(), 10u);
        // Compares the 45 pairs of whole tiles. checkControls() sees just the clickable parts, so
        // locked tiles and the frames around the buttons are covered here.
        for (std::size_t a = 0; a < tiles.size(); ++a)
            for (std::size_t b = a + 1; b < tiles.size(); ++b)
                EXPECT_FALSE(overlaps(tiles[a]->rect, tiles[b]->rect))
                    << tiles[a]->object->name() << " " << str(tiles[a]->rect) << " overlaps "
                    << tiles[b]->object->name() << " " << str(tiles[b]->rect);
    }
}

TEST_F(MenuLayoutTest, TheLoadingPanelNamesTheModeAndLevelAndHidesThePanelBehindIt) {
    prefs.setInt("firsttime", 1);
    prefs.setInt("bus0", 1);
    loadScene(MainMenuScene::build, 1);
    settle();
    press("maintogarage");
    press("selectbus");
    press("selectmode", "1");
    press("selectlevel", "2");
    // The button's argument counts from 0 and the label from 1, so level 2 is announced as level
    // 3.
    EXPECT_EQ(engine->findPath("Canvas/loading/loadinglabel", true)->getComponent<Text>()->text(),
              "Loading Parking, level 3...");
    // The levels panel stays up behind the loading panel, which covers it opaquely.
    const GameObject* loading = engine->findPath("Canvas/loading", true);
    ASSERT_EQ(loading->getComponent<Image>()->color().a, 1.0f);
    // Called for its effect of filling `nodes_`; the returned Screen is not needed.
    screenAt({1280, 720});
    const UiSystem& ui = *engine->system<UiSystem>();
    int covered = 0;
    for (const UiNode& n : nodes_)
        if (n.button && inside(n.object, engine->findPath("Canvas/levelspanel1", true))) {
            // The top-most node at the button's centre must belong to the loading panel, so a
            // click there cannot reach the level button underneath.
            const UiNode* top = ui.hitTest(nodes_, n.rect.center());
            EXPECT_TRUE(top && inside(top->object, loading)) << path(n.object);
            ++covered;
        }
    // Shows that the loop met some buttons, as it would otherwise pass with nothing checked.
    EXPECT_GT(covered, 0);
}

}  // namespace
}  // namespace bl::test
