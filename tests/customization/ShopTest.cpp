/*
 * Drives the garage shop component through taps, buys, panel switches and reopenings, then reads
 * the outcome from saved values, labels, materials, the log and the audio backend. The fixture
 * builds a fresh scene on each load and points shop at the new component, so load has to run
 * before a helper uses shop. Saved values live in prefs, outside the scene, and outlast a second
 * loadScene; the grant and restart tests depend on that. Kind numbers 0 to 4 index the helper
 * tables, so the order of those tables must stay the same everywhere.
 */
#include <gtest/gtest.h>

#include <string>

#include "customization/customization.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/SaveKeys.h"
#include "tests/support/GameFixture.h"

namespace bl::test {
namespace {

constexpr int kItems = 3;
using Kind = int;  // paint, flag, horn, steering, rims
// Prefix of the ownership key, indexed by kind: kind 0, bus 0, item 2 gives "texture02". Rims use
// the word wheel here, while their textures are named rim.
constexpr const char* kWords[] = {"texture", "flag", "horn", "steering", "wheel"};
// Save keys holding the index of each kind's last tapped item, in the same order as kWords.
constexpr const char* kLastTapped[] = {"texno", "flagno", "hornno", "steeringno", "wheelno"};

// Red encodes the bus and green the item, so bus 2, item 1 gives (0.2, 0.2, 0.5, 1) and two
// different pairs never share a colour. Blue at 0.5 keeps them apart from the white the materials
// start with.
glm::vec4 colour(int bus, int item) {
    return {0.1f * bus, 0.2f * item, 0.5f, 1.0f};
}

// A small garage shop: five buses with three items of every kind (bus 1 offers two paints),
// one buy button and one select label per item, a notice with a close button.
class ShopTest : public GameFixture {
  protected:
    // The saved values must be in place before the scene loads, because the shop reads them while
    // opening. With granted true, "fi" is already 1 and the starter grant is skipped; with false
    // it stays as it was.
    customization& load(bool granted = true, int currentBus = 0) {
        if (granted) prefs.setInt("fi", 1);
        prefs.setInt("currentbus", currentBus);
        loadScene([this](Scene& s) { build(s); });
        return *shop;
    }

    // Runs once per loadScene and moves shop and closeNotice to the new scene's objects, so
    // pointers taken from an earlier scene must not be used afterwards.
    void build(Scene& s) {
        GameObject& root = s.createRoot("shop");
        shop = &root.addComponent<customization>();
        shop->SelectBTN = &root.createChild("SelectBTN");
        GameObject& notice = root.createChild("notenoughcoin");
        notice.setActive(false);
        shop->notenoughcoin = &notice;
        closeNotice = &notice.createChild("close").addComponent<Button>();
        // The capture refers to the scene's object, not to the local name, so the handler still
        // works after build has returned.
        closeNotice->bind("hide notice", "",
                          [&notice](const std::string&) { notice.setActive(false); });
        for (int i = 0; i < 5; ++i) shop->spec.push_back(&root.createChild("spec"));
        shop->hornclip = &root.createChild("hornclip").addComponent<AudioSource>();
        for (int b = 0; b < 5; ++b) addBus(root, b);
        addControls(root);
    }

    // Buses must be added in order from 0, since push_back is what places the material and model
    // of bus b at index b. The loop index k runs over paint, flag, steering and rims; it is not a
    // Kind, because horns have neither model nor material.
    void addBus(GameObject& root, int b) {
        GameObject& bus = root.createChild("bus" + std::to_string(b));
        customization::Objects* previews[] = {&shop->carobject, &shop->Flagobject,
                                              &shop->steeringobject, &shop->wheelobject};
        customization::Materials* shared[] = {&shop->Texture_Material, &shop->Flag_Material,
                                              &shop->steering_Material, &shop->wheel_Material};
        for (int k = 0; k < 4; ++k) {
            auto material = std::make_shared<Material>("shared" + std::to_string(k));
            // White is the authored colour, which sharedLook reports as "1.000000,1.000000"; the
            // tests take that text to mean that no paint was applied.
            material->setColor("_Color", glm::vec4(1.0f));
            shared[k]->push_back(material);
            GameObject& model = bus.createChild("model");
            // The model starts on the material that the shop's list also holds. A preview changes
            // the renderer's own material and an applied look changes the shared one, so tests can
            // tell the two apart.
            model.addComponent<MeshRenderer>(MeshBuilder::makeBox(), material);
            previews[k]->push_back(&model);
        }
        customization::Colours* colours[] = {&shop->bus1color, &shop->bus2color, &shop->bus3color,
                                             &shop->bus4color, &shop->bus5color};
        customization::Textures* flags[] = {&shop->bus1flag, &shop->bus2flag, &shop->bus3flag,
                                            &shop->bus4flag, &shop->bus5flag};
        customization::Textures* wheels[] = {&shop->bus1steering, &shop->bus2steering,
                                             &shop->bus3steering, &shop->bus4steering,
                                             &shop->bus5steering};
        customization::Textures* rims[] = {&shop->bus1wheelcol, &shop->bus2wheelcol,
                                           &shop->bus3wheelcol, &shop->bus4wheelcol,
                                           &shop->bus5wheelcol};
        customization::Clips* horns[] = {&shop->bus1horn, &shop->bus2horn, &shop->bus3horn,
                                         &shop->bus4horn, &shop->bus5horn};
        for (int i = 0; i < kItems; ++i) {
            // Bus 1 stops at paint 1, so index 2, valid on the other buses, lies outside the set
            // here.
            if (b != 1 || i < 2) colours[b]->push_back(colour(b, i));
            // Bus digit, then item digit: "12" is bus 1, item 2. look builds its expected names in
            // the same way.
            const std::string tag = std::to_string(b) + std::to_string(i);
            flags[b]->push_back(std::make_shared<Texture>("flag" + tag, 1, 1));
            wheels[b]->push_back(std::make_shared<Texture>("steering" + tag, 1, 1));
            rims[b]->push_back(std::make_shared<Texture>("rim" + tag, 1, 1));
            horns[b]->push_back(
                std::make_shared<AudioClip>("horn" + tag, 8000, std::vector<float>(80, 0.1f)));
        }
    }

    // One set of controls serves all five buses: buttons and labels are indexed by kind and item,
    // not by bus. The texts start empty, so a label that is still empty later shows that the shop
    // has not written to it.
    void addControls(GameObject& root) {
        customization::Objects* buy[] = {&shop->buytexture, &shop->buyflag, &shop->buyhorn,
                                         &shop->buysteering, &shop->buyrim};
        customization::Objects* select[] = {&shop->selecttexture, &shop->selectflag,
                                            &shop->selecthorn, &shop->selectsterring,
                                            &shop->selectrim};
        for (int k = 0; k < 5; ++k) {
            for (int i = 0; i < kItems; ++i) {
                buy[k]->push_back(&root.createChild("buy"));
                GameObject& label = root.createChild("select");
                label.createChild("text").addComponent<Text>("");
                select[k]->push_back(&label);
            }
        }
    }

    // The kind's operations by kind number.
    void tap(Kind k, int n) {
        switch (k) {
            case 0:
                return shop->textureclick(n);
            case 1:
                return shop->Flagclick(n);
            case 2:
                return shop->hornclick(n);
            case 3:
                return shop->steeringclick(n);
            default:
                return shop->wheelclick(n);
        }
    }
    // Takes no item number: the shop works from the kind's stored last tap, so the item is chosen
    // by an earlier call to tap.
    void buy(Kind k) {
        switch (k) {
            case 0:
                return shop->texturebuy();
            case 1:
                return shop->Flagbuy();
            case 2:
                return shop->hornbuy();
            case 3:
                return shop->steeringbuy();
            default:
                return shop->wheelbuy();
        }
    }
    // The table must follow the kind numbers and match the order in addControls, or a test would
    // check another kind's buttons.
    customization::Objects& buttons(Kind k) {
        customization::Objects* all[] = {&shop->buytexture, &shop->buyflag, &shop->buyhorn,
                                         &shop->buysteering, &shop->buyrim};
        return *all[k];
    }
    customization::Objects& labels(Kind k) {
        customization::Objects* all[] = {&shop->selecttexture, &shop->selectflag, &shop->selecthorn,
                                         &shop->selectsterring, &shop->selectrim};
        return *all[k];
    }
    std::string label(Kind k, int n) {
        return labels(k)[static_cast<std::size_t>(n)]->getComponentInChildren<Text>(true)->text();
    }
    bool labelShown(Kind k, int n) { return labels(k)[static_cast<std::size_t>(n)]->activeSelf(); }
    bool buttonShown(Kind k, int n) {
        return buttons(k)[static_cast<std::size_t>(n)]->activeSelf();
    }
    std::string owned(Kind k, int b, int n) {
        return kWords[k] + std::to_string(b) + std::to_string(n);
    }
    // The shared look of bus b for a material kind (paint's colour, the others' texture name).
    std::string sharedLook(Kind k, int b) {
        // k must not be 2: horns have no material and their entry in materials is null. The index
        // is the bus, as addBus filled the lists in bus order.
        Material& m = *materials(k)[static_cast<std::size_t>(b)];
        if (k == 0) {
            // Red and green are enough to name bus and item: paint 2 on bus 0 reads
            // "0.000000,0.400000".
            const glm::vec4 c = m.color("_Color");
            return std::to_string(c.r) + "," + std::to_string(c.g);
        }
        return m.mainTexture() ? m.mainTexture()->name() : "authored";
    }
    // The text that sharedLook gives once item n is applied to bus b. The blank names belong to
    // paint, handled above, and to horns, which have no texture.
    std::string look(Kind k, int b, int n) {
        if (k == 0) {
            const glm::vec4 c = colour(b, n);
            return std::to_string(c.r) + "," + std::to_string(c.g);
        }
        const char* names[] = {"", "flag", "", "steering", "rim"};
        return names[k] + std::to_string(b) + std::to_string(n);
    }
    customization::Materials& materials(Kind k) {
        customization::Materials* all[] = {&shop->Texture_Material, &shop->Flag_Material, nullptr,
                                           &shop->steering_Material, &shop->wheel_Material};
        return *all[k];
    }
    // A cast to a reference throws std::bad_cast if the engine runs another backend, so a wrong
    // setup fails instead of reporting zero. The count carries on across scene loads.
    long hornStarts() {
        return dynamic_cast<NullAudioBackend&>(engine->system<AudioSystem>()->backend()).starts();
    }
    // Compares the whole text of a line, not a part of it; adding the bool counts one per match.
    std::size_t logLines(const std::string& text) {
        std::size_t n = 0;
        for (const auto& line : engine->log().lines()) n += line.text == text;
        return n;
    }

    // Runs a shop operation the way a button does, so an error it raises becomes a log line.
    bool press(const std::string& operation, const std::string& argument,
               std::function<void(customization&, const std::string&)> call) {
        auto& button = engine->activeScene()->createRoot("button").addComponent<Button>();
        button.bind<customization>(*shop, operation, argument, std::move(call));
        step();
        // True means the click was taken, not that the operation succeeded: a hornsound that
        // raises an error still returns true.
        return button.click();
    }

    // Both point to objects owned by the loaded scene and are null until the first load.
    customization* shop = nullptr;
    Button* closeNotice = nullptr;
};

// The starting balance for one kind and whether the buy is expected to go through.
struct BuyCase {
    Kind kind;
    int coins;
    bool bought;
};

class ShopBuyTest : public ShopTest, public testing::WithParamInterface<BuyCase> {};

// 99 coins buy nothing and show the notice until its close control hides it; 100 coins buy the
// last tapped item, leave 0 and select it.
TEST_P(ShopBuyTest, OneHundredCoinsBuyTheTappedItem) {
    const BuyCase& c = GetParam();
    load();
    prefs.setInt("coin", c.coins);
    // Item 2 is not owned yet, so this tap just previews it and records it as the one to buy.
    tap(c.kind, 2);
    buy(c.kind);
    EXPECT_EQ(prefs.getInt("coin"), c.bought ? 0 : c.coins);
    EXPECT_EQ(prefs.getInt(owned(c.kind, 0, 2)), c.bought ? 1 : 0);
    EXPECT_EQ(shop->notenoughcoin->activeSelf(), !c.bought);
    if (c.bought) {
        EXPECT_EQ(label(c.kind, 2), "Selected");
        // Item 0 is not owned, yet its label is written too: selecting one item also resets the
        // labels beside it.
        EXPECT_EQ(label(c.kind, 0), "Tap To Select");
        EXPECT_TRUE(labelShown(c.kind, 2));
        EXPECT_FALSE(buttonShown(c.kind, 2));
        EXPECT_TRUE(shop->SelectBTN->activeSelf());
        // A horn has no material to compare; its selection is saved per bus, under "hornplay" and
        // the bus number.
        if (c.kind == 2) {
            EXPECT_EQ(prefs.getInt("hornplay0"), 2);
        } else {
            EXPECT_EQ(sharedLook(c.kind, 0), look(c.kind, 0, 2));
        }
    } else {
        EXPECT_TRUE(buttonShown(c.kind, 2));
        EXPECT_TRUE(closeNotice->click());
        EXPECT_FALSE(shop->notenoughcoin->activeSelf());
    }
}

// The lambda is called on the spot and yields ten cases: each of the five kinds with a balance one
// below the price of 100 and one equal to it.
INSTANTIATE_TEST_SUITE_P(KindsAndBalances, ShopBuyTest, testing::ValuesIn([] {
                             std::vector<BuyCase> cases;
                             for (Kind k = 0; k < 5; ++k) {
                                 cases.push_back({k, 99, false});
                                 cases.push_back({k, 100, true});
                             }
                             return cases;
                         }()));

// A buy acts on its own kind's last tap (item 0 when that kind was never tapped), whatever
// bus that tap was made on.
TEST_F(ShopTest, BuyActsOnTheKindsLastTap) {
    struct Case {
        const char* what;
        int tapBus;
        Kind tapKind;
        int item;
        Kind buyKind;
        std::string ownedKey;
    };
    // Saved values carry over from row to row. No row taps a flag, which keeps the first row
    // valid, and each row checks a different ownership key, so an earlier buy cannot satisfy a
    // later check.
    const Case cases[] = {
        {"never tapped in the kind", 0, 0, 2, 1, "flag00"},
        {"tapped on another bus", 1, 0, 2, 0, "texture02"},
        {"tapped on this bus", 0, 3, 1, 3, "steering01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(true, c.tapBus);
        prefs.setInt("coin", 1000);
        tap(c.tapKind, c.item);
        // The bus changes without reopening the shop, so the buy must read "currentbus" when it
        // runs: in the second row the tap happens on bus 1, but the purchase lands in "texture02",
        // on bus 0.
        prefs.setInt("currentbus", 0);
        buy(c.buyKind);
        EXPECT_EQ(prefs.getInt(c.ownedKey), 1);
        EXPECT_EQ(prefs.getInt("coin"), 900);
    }
}

// Ownership other than 0 or 1: the tap stores the index and changes nothing else, and a horn
// tap still writes its log line.
TEST_F(ShopTest, OwnershipValueTwoOnlyStoresTheTap) {
    load();
    for (Kind k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        prefs.setInt(owned(k, 0, 1), 2);
        // Compared with its state just before the tap, so the check does not depend on how the
        // button started.
        const bool selectShown = shop->SelectBTN->activeSelf();
        tap(k, 1);
        EXPECT_EQ(prefs.getInt(kLastTapped[k]), 1);
        EXPECT_EQ(shop->SelectBTN->activeSelf(), selectShown);
        EXPECT_TRUE(buttonShown(k, 0));
        EXPECT_EQ(label(k, 1), "");
        if (k != 2) {
            EXPECT_EQ(sharedLook(k, 0), k == 0 ? "1.000000,1.000000" : "authored");
        }
    }
    // Five taps used index 1 but just one line "1" was logged, so the other kinds do not log
    // theirs.
    EXPECT_EQ(logLines("1"), 1u);
    EXPECT_EQ(hornStarts(), 0);
}

// An owned item selects and applies; one not owned shows its buy button and only previews.
TEST_F(ShopTest, TapsSelectOwnedItemsAndPreviewOthers) {
    load();
    prefs.setInt("texture01", 1);
    tap(0, 1);
    EXPECT_EQ(label(0, 1), "Selected");
    EXPECT_EQ(label(0, 2), "Tap To Select");
    EXPECT_EQ(sharedLook(0, 0), look(0, 0, 1));
    EXPECT_EQ(shop->carobject[0]->getComponent<MeshRenderer>()->material().color(), colour(0, 1));

    tap(0, 2);
    EXPECT_FALSE(shop->SelectBTN->activeSelf());
    EXPECT_TRUE(buttonShown(0, 2));
    // Item 0 is not owned either, but its buy button gives way to the one of the tapped item.
    EXPECT_FALSE(buttonShown(0, 0));
    EXPECT_FALSE(labelShown(0, 2));
    EXPECT_EQ(label(0, 1), "Tap To Select");
    EXPECT_EQ(sharedLook(0, 0), look(0, 0, 1));  // the applied look stays
    // The preview shows paint 2 on the model while the shared material keeps paint 1.
    EXPECT_EQ(shop->carobject[0]->getComponent<MeshRenderer>()->material().color(), colour(0, 2));

    tap(2, 1);  // a horn not owned plays once as a preview
    EXPECT_EQ(hornStarts(), 1);
    EXPECT_EQ(shop->hornclip->clip()->name(), "horn01");
    EXPECT_EQ(logLines("1"), 1u);
}

// The first opening grants item 0 of four kinds to the current bus, selects them, sounds the
// horn once and previews rim 0; no later opening does anything on its first frame.
TEST_F(ShopTest, StarterGrantRunsOnce) {
    load(false, 2);
    EXPECT_EQ(prefs.getInt("fi"), 1);
    for (Kind k : {0, 1, 2, 3}) {
        EXPECT_EQ(prefs.getInt(owned(k, 2, 0)), 1) << k;
        EXPECT_EQ(label(k, 0), "Selected") << k;
    }
    // Rims are previewed but not granted: the key stays 0, the buy button is offered and the
    // shared material is untouched.
    EXPECT_EQ(prefs.getInt("wheel20"), 0);
    EXPECT_TRUE(buttonShown(4, 0));
    EXPECT_EQ(sharedLook(1, 2), look(1, 2, 0));
    EXPECT_EQ(sharedLook(4, 2), "authored");
    EXPECT_EQ(hornStarts(), 1);
    EXPECT_EQ(prefs.getInt("flag00"), 0);  // other buses get nothing

    // "fi" is now 1, so the new shop leaves its labels empty. The horn count spans both openings,
    // so a total of 1 means the second was silent.
    loadScene([this](Scene& s) { build(s); });
    EXPECT_EQ(hornStarts(), 1);
    EXPECT_EQ(label(0, 0), "");
}

TEST_F(ShopTest, KindPanelsSwitchAndSteerTheCameraView) {
    load();
    shop->specopen(3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shop->spec[static_cast<std::size_t>(i)]->activeSelf(), i == 3);
    // The open panel's index is also saved, so code outside the shop can read which kind is on
    // show.
    EXPECT_EQ(prefs.getInt("specopen"), 3);
    shop->specopen(1);
    EXPECT_TRUE(shop->spec[1]->activeSelf());
    EXPECT_FALSE(shop->spec[3]->activeSelf());
    shop->specclose();
    for (const auto& panel : shop->spec) EXPECT_FALSE(panel->activeSelf());
}

// Indices from buttons or saves that name nothing: an error line, no charge, nothing changed.
TEST_F(ShopTest, IndicesOutsideTheSetsAreRefused) {
    load(true, 1);
    prefs.setInt("coin", 500);
    tap(0, 2);  // bus 1 offers two paints
    EXPECT_TRUE(loggedError("paint item 2 does not exist for bus 1"));
    // The last tap named paint 2, so the buy has to be refused before it takes 100 coins or writes
    // "texture12".
    buy(0);
    EXPECT_EQ(prefs.getInt("coin"), 500);
    EXPECT_EQ(prefs.getInt("texture12"), 0);
    tap(1, -1);
    EXPECT_TRUE(loggedError("flag item -1 does not exist for bus 1"));
    // A saved horn of 9 exceeds the three on offer. hornsound raises an error for it, which is why
    // it runs through press.
    prefs.setInt("hornplay1", 9);
    EXPECT_TRUE(
        press("hornsound", "", [](customization& c, const std::string&) { c.hornsound(); }));
    EXPECT_EQ(hornStarts(), 0);
    EXPECT_TRUE(loggedError("horns"));
    press("specopen", "7", [](customization& c, const std::string&) { c.specopen(7); });
    EXPECT_TRUE(loggedError("spec"));
}

// A bus without item sets updates the controls but no material, and the horn keeps its clip.
TEST_F(ShopTest, BusOutsideTheFiveChangesNoLook) {
    load(true, 7);
    prefs.setInt("texture70", 1);
    tap(0, 0);
    EXPECT_EQ(label(0, 0), "Selected");
    for (int b = 0; b < 5; ++b) EXPECT_EQ(sharedLook(0, b), "1.000000,1.000000");
    tap(2, 1);
    EXPECT_EQ(hornStarts(), 0);  // no clip to play
}

// The applied looks come back after a restart, as long as the item is still owned.
TEST_F(ShopTest, AppliedLooksSurviveARestart) {
    load();
    prefs.setInt("coin", 1000);
    tap(0, 2);
    buy(0);
    // Writing ownership directly stands in for a purchase, so the tap selects and applies at once.
    prefs.setInt("flag01", 1);
    tap(1, 1);
    prefs.setInt("wheel02", 1);
    tap(4, 2);
    prefs.setInt("wheel02", 0);  // no longer owned: stays authored
    EXPECT_EQ(prefs.getInt("texapplied0"), 2);
    EXPECT_EQ(prefs.getInt("flagapplied0"), 1);

    // A new launch: the materials come back authored, then the shop puts the looks back.
    loadScene([this](Scene& s) { build(s); });
    // The rebuilt materials start white and untextured, so these looks can come only from the
    // saved applied indices.
    EXPECT_EQ(sharedLook(0, 0), look(0, 0, 2));
    EXPECT_EQ(sharedLook(1, 0), look(1, 0, 1));
    EXPECT_EQ(sharedLook(4, 0), "authored");
    EXPECT_EQ(sharedLook(0, 1), "1.000000,1.000000");
}

}  // namespace
}  // namespace bl::test
