/*
 * Builds a complete vehicle catalogue by hand and drives it through its click handlers. State is
 * then checked on both sides: in prefs, which hold unlocks, selections and balances, and in the
 * objects, through active flags, option alpha and tween state. The small helpers address an item
 * by kind number and item number. SetUp's load also runs the component's first frame, so each test
 * starts with item 0 of every kind already unlocked.
 */
#include <gtest/gtest.h>

#include <string>

#include "customization/VehicleCustomization.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

// A word's position is its kind number throughout these tests (3 is Paint, 5 Sticker, 6 Tire), and
// the word also begins its prefs keys, as in "Tire6" or "Paint_Set0". The pointer arrays in
// build() must keep the same order.
constexpr const char* kWords[] = {"Curtain",  "Flag",    "Horn", "Paint",
                                  "Steering", "Sticker", "Tire"};

// The catalogue with its seven kinds in tab order; item 3 of every kind is free, the rest cost
// 50 from "TotalCoins".
class CatalogueTest : public EngineFixture {
  protected:
    void SetUp() override {
        loadScene([this](Scene& s) { build(s); });
    }

    void build(Scene& s) {
        GameObject& root = s.createRoot("catalogue");
        c = &root.addComponent<VehicleCustomization>();
        GameObject& panel = root.createChild("Pannel");
        auto& slide = panel.addComponent<Tween>();
        slide.from = glm::vec4(-800.0f, 0.0f, 0.0f, 0.0f);
        slide.to = glm::vec4(0.0f);
        slide.duration = 0.4;
        c->Pannel = &panel;
        c->Customization_Button = &root.createChild("open");
        c->CloseCustomization_Button = &root.createChild("close");
        c->NextBus = &root.createChild("next");
        c->BackBus = &root.createChild("back");
        c->PlayGame = &root.createChild("play");
        // Addresses of the component's own named fields, so the loop below can fill them by kind
        // number. An entry out of order would wire one kind's objects or prices to another.
        Ref<GameObject>* locks[] = {&c->Curtain_Lock, &c->Flag_Lock,     &c->Horn_Lock,
                                    &c->Paint_Lock,   &c->Steering_Lock, &c->Sticker_Lock,
                                    &c->Tire_Lock};
        Ref<GameObject>* options[] = {&c->Curtain_Opt, &c->Flag_Opt,     &c->Horn_Opt,
                                      &c->Paint_Opt,   &c->Steering_Opt, &c->Sticker_Opt,
                                      &c->Tire_Opt};
        VehicleCustomization::Prices* prices[] = {
            &c->Curtain_Price,  &c->Flag_Price,    &c->Horn_Price, &c->Paint_Price,
            &c->Steering_Price, &c->Sticker_Price, &c->Tire_Price};
        for (int k = 0; k < 7; ++k) {
            GameObject& tab = root.createChild(std::string("tab") + kWords[k]);
            // Must stay the tab's first child: the tests read the highlight as child(0) of a
            // button.
            tab.createChild("highlight");
            c->Buttons.push_back(&tab);
            GameObject& lockSet = root.createChild(std::string(kWords[k]) + "_Lock");
            GameObject& optionSet = root.createChild(std::string(kWords[k]) + "_Opt");
            for (int n = 0; n < 7; ++n) {
                GameObject& notice = lockSet.createChild("notice");
                auto& pop = notice.addComponent<Tween>();
                pop.property = Tween::Property::Scale;
                pop.from = glm::vec4(0.5f);
                pop.to = glm::vec4(1.0f);
                pop.duration = 0.25;
                GameObject& option = optionSet.createChild("option");
                option.addComponent<Image>();
                // The option's only child, read by the tests as child(0) to see whether the item
                // still looks locked.
                option.createChild("lock");
                prices[k]->push_back(n == 3 ? 0 : 50);
            }
            *locks[k] = &lockSet;
            *options[k] = &optionSet;
            // The same two sets go into the named fields and into these indexed lists; notice()
            // and option() go through the lists.
            c->Option.push_back(&optionSet);
            c->Locks.push_back(&lockSet);
        }
    }

    GameObject& notice(int kind, int n) {
        return c->Locks[static_cast<std::size_t>(kind)]->child(static_cast<std::size_t>(n));
    }
    GameObject& option(int kind, int n) {
        return c->Option[static_cast<std::size_t>(kind)]->child(static_cast<std::size_t>(n));
    }
    // Counts each notice's own flag over all 49, so one that is switched on inside a hidden lock
    // set still counts.
    int noticesShown() {
        int shown = 0;
        for (int k = 0; k < 7; ++k)
            for (int n = 0; n < 7; ++n) shown += notice(k, n).activeSelf();
        return shown;
    }
    float alpha(int kind, int n) { return option(kind, n).getComponent<Image>()->color().a; }

    // Points into the loaded scene and is not owned here; it is valid only while that scene stays.
    VehicleCustomization* c = nullptr;
};

// Opening for the first time selects item 0 of every kind (unlocked on the first frame), opens
// tab 0, hides the screen's own controls and slides the panel in.
TEST_F(CatalogueTest, FirstOpeningSelectsItemZeroEverywhere) {
    // Checked before the click, so the unlocks are shown to come from the first frame and not from
    // opening the catalogue.
    for (const char* word : kWords) EXPECT_EQ(prefs.getInt(std::string(word) + "0"), 1);
    c->Customization_Click();
    for (int k = 0; k < 7; ++k) {
        // An alpha of 150/255, about 0.59, marks the selected option; the others stay at 1.
        EXPECT_FLOAT_EQ(alpha(k, 0), 150.0f / 255.0f) << k;
        EXPECT_FLOAT_EQ(alpha(k, 1), 1.0f) << k;
        EXPECT_FALSE(option(k, 0).child(0).activeSelf()) << k;
        EXPECT_TRUE(option(k, 1).child(0).activeSelf()) << k;
        EXPECT_EQ(c->Buttons[static_cast<std::size_t>(k)]->child(0).activeSelf(), k == 0);
        EXPECT_EQ(c->Option[static_cast<std::size_t>(k)]->activeSelf(), k == 0);
    }
    EXPECT_FALSE(c->NextBus->activeSelf());
    EXPECT_FALSE(c->Customization_Button->activeSelf());
    EXPECT_TRUE(c->CloseCustomization_Button->activeSelf());
    Tween& slide = *c->Pannel->getComponent<Tween>();
    EXPECT_TRUE(slide.playing() && slide.forward());
    EXPECT_EQ(noticesShown(), 0);

    c->CloseCustomization_Click();
    // Closing sends the panel back through the same tween in reverse.
    EXPECT_FALSE(slide.forward());
    EXPECT_TRUE(c->PlayGame->activeSelf());
    EXPECT_TRUE(c->Customization_Button->activeSelf());
}

// A locked item shows and animates only its own notice; an unlocked one becomes the only
// translucent option of its kind and is remembered for the shown bus.
TEST_F(CatalogueTest, SelectShowsLockNoticesOrTheTranslucentOption) {
    c->Customization_Click();
    c->Flag_Click(5);
    // Both clicks hit locked items of different kinds. The count of 1 below shows that the second
    // click also took down the Flag notice, so hiding covers all kinds and not just the clicked
    // one.
    c->Paint_Click(4);
    EXPECT_EQ(noticesShown(), 1);
    EXPECT_TRUE(notice(3, 4).activeSelf());
    Tween& pop = *notice(3, 4).getComponent<Tween>();
    EXPECT_TRUE(pop.playing());
    // No frame has passed since the click, so the animation must stand at its very start.
    EXPECT_EQ(pop.progress(), 0.0);
    // The refused click must leave the selection from the opening, item 0, rather than store 4.
    EXPECT_EQ(prefs.getInt("Paint_Set0"), 0);

    // Unlocks the item by writing its key directly, with no purchase. The click must therefore
    // read prefs at that moment instead of relying on what was read at load.
    prefs.setInt("Tire6", 1);
    c->Tire_Click(6);
    EXPECT_EQ(noticesShown(), 0);
    for (int n = 0; n < 7; ++n) EXPECT_FLOAT_EQ(alpha(6, n), n == 6 ? 150.0f / 255.0f : 1.0f);
    EXPECT_EQ(prefs.getInt("Tire_Set0"), 6);

    c->AnimPlay();
    EXPECT_TRUE(notice(0, 0).getComponent<Tween>()->playing());
    c->Off_Lock();
    EXPECT_EQ(noticesShown(), 0);
}

// "TotalCoins" is never credited: only free items unlock, and "coin" is never touched.
TEST_F(CatalogueTest, BuysPayFromTheCataloguesOwnBalance) {
    struct Case {
        int totalCoins;
        int item;
        bool unlocks;
        int left;
    };
    // At a price of 50, a balance of 49 is one short and stays untouched, while 60 pays and leaves
    // 10. Item 3 costs 0, so it unlocks even with an empty balance.
    const Case cases[] = {{0, 2, false, 0}, {0, 3, true, 0}, {49, 5, false, 49}, {60, 5, true, 10}};
    // Enough for any item, so a purchase that drew on this key would unlock item 2 in the first
    // case and fail the test.
    prefs.setInt("coin", 700);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        prefs.setInt("TotalCoins", k.totalCoins);
        // Item 5 appears in two cases, so its unlock is cleared and its notice switched on each
        // time; otherwise a case could pass on what the one before it left behind.
        prefs.setInt("Sticker" + std::to_string(k.item), 0);
        notice(5, k.item).setActive(true);
        c->Buy_Sticker(k.item);
        EXPECT_EQ(prefs.getInt("Sticker" + std::to_string(k.item)), k.unlocks ? 1 : 0);
        EXPECT_EQ(prefs.getInt("TotalCoins"), k.left);
        EXPECT_EQ(notice(5, k.item).activeSelf(), !k.unlocks);
        EXPECT_EQ(option(5, k.item).child(0).activeSelf(), !k.unlocks);
    }
    EXPECT_EQ(prefs.getInt("coin"), 700);
}

TEST_F(CatalogueTest, TabsSwitchAndBadIndicesAreRefused) {
    c->Select_CostomizationType(4);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(c->Locks[static_cast<std::size_t>(k)]->activeSelf(), k == 4);
        EXPECT_EQ(c->Buttons[static_cast<std::size_t>(k)]->child(0).activeSelf(), k == 4);
    }
    EXPECT_EQ(prefs.getInt("CustomizationType"), 4);
    c->Select_CostomizationType(9);
    EXPECT_TRUE(loggedError("there is no tab 9"));
    // The refused tab must leave the earlier choice, tab 4, in place.
    EXPECT_TRUE(c->Locks[4]->activeSelf());

    // A saved selection naming no item: the opening logs it and still completes.
    prefs.setInt("Horn_Set0", 12);
    c->Customization_Click();
    EXPECT_TRUE(loggedError("there is no Horn 12"));
    // The play button is hidden as part of opening, so this shows that the handler got past the
    // bad Horn entry.
    EXPECT_FALSE(c->PlayGame->activeSelf());
    // The other end of the range: 12 lies past the last item, 6, and -1 lies below the first.
    c->Buy_Flag(-1);
    EXPECT_TRUE(loggedError("there is no Flag -1"));
}

}  // namespace
}  // namespace bl::test
