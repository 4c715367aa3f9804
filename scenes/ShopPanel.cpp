/*
 * Builds the shop page where a bus is dressed. The shop component first gets its item lists and
 * each bus's parts and materials; the tabs, item panels, bottom bar and coin notice are then built
 * around it. Buttons act on the shop, or on the menu for leaving the page, and the shop gets
 * references to the objects built here, such as the panels, buy buttons and labels. Positions in
 * its lists carry meaning, as bus, item or view numbers, so the order of the appends matters.
 */
#include "scenes/ShopPanel.h"

#include <array>
#include <string>

#include "customization/AppliedLooks.h"
#include "customization/customization.h"
#include "menu/MainmenuScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/BusMaterials.h"
#include "scenes/ShopItems.h"
#include "scenes/UiKit.h"

namespace bl {

namespace {

using Shop = customization;
using Objects = Shop::Objects;
constexpr int kKinds = 5;
// This order is the kind index for the page: 0 paint, 1 flag, 2 horn, 3 steering, 4 rims. The
// tables in itemGrid(), the counts in kindPanels() and the tests in decorate() all rely on it, and
// it is not the design board's order.
constexpr const char* kTabs[kKinds] = {"Paint", "Flag", "Horn", "Steering", "Rims"};
constexpr float kCell = 180.0f;

// The same choices for every bus, each item its own texture or clip.
void fillItems(Shop& shop) {
    Shop::Colours* paints[] = {&shop.bus1color, &shop.bus2color, &shop.bus3color, &shop.bus4color,
                               &shop.bus5color};
    Shop::Textures* flags[] = {&shop.bus1flag, &shop.bus2flag, &shop.bus3flag, &shop.bus4flag,
                               &shop.bus5flag};
    Shop::Textures* wheels[] = {&shop.bus1steering, &shop.bus2steering, &shop.bus3steering,
                                &shop.bus4steering, &shop.bus5steering};
    Shop::Textures* rims[] = {&shop.bus1wheelcol, &shop.bus2wheelcol, &shop.bus3wheelcol,
                              &shop.bus4wheelcol, &shop.bus5wheelcol};
    Shop::Clips* horns[] = {&shop.bus1horn, &shop.bus2horn, &shop.bus3horn, &shop.bus4horn,
                            &shop.bus5horn};
    // Here b counts buses, not kinds: each array above has one entry per bus, five in all, the
    // same number as kKinds.
    for (int b = 0; b < kKinds; ++b) {
        *paints[b] = ShopItems::paints();
        *flags[b] = ShopItems::flags();
        *wheels[b] = ShopItems::steering();
        *rims[b] = ShopItems::rims();
        *horns[b] = ShopItems::horns();
    }
}

// Appends one entry per bus to eight parallel lists, so index b means the same bus in each. The
// menu's buses must be in place already, since at() throws when one is missing.
void wireBuses(Shop& shop, MainmenuScript& menu, Engine& engine) {
    BusMaterials& looks = BusMaterials::of(engine);
    for (int b = 0; b < BusMaterials::kBuses; ++b) {
        GameObject& bus = *menu.buses.at(static_cast<std::size_t>(b));
        shop.carobject.emplace_back(bus.findPath("body"));
        shop.Flagobject.emplace_back(bus.findPath("flag"));
        shop.steeringobject.emplace_back(bus.findPath("steering"));
        // Of the wheels only the first is listed; the rims' material is handed over separately
        // below.
        shop.wheelobject.emplace_back(bus.findPath("wheels/wheel0"));
        shop.Texture_Material.push_back(looks.paint(b));
        shop.Flag_Material.push_back(looks.flag(b));
        shop.steering_Material.push_back(looks.steering(b));
        shop.wheel_Material.push_back(looks.rims(b));
    }
}

// What the item's tap button shows: a paint swatch, the texture itself or the horn's number.
void decorate(UiKit& kit, Shop& shop, Button& tap, int kind, int i) {
    const auto n = static_cast<std::size_t>(i);
    GameObject& g = tap.gameObject();
    const glm::vec2 inner{kCell - 40, 104};
    // The first bus's lists serve for the pictures because fillItems() gives every bus the same
    // choices. If the buses ever got different items, these tiles would show the wrong ones for
    // the others.
    if (kind == 0) kit.image(g, "swatch", shop.bus1color[n], {0.5f, 0.5f}, {0, 0}, inner);
    if (kind == 1)
        kit.image(g, "swatch", glm::vec4(1), {0.5f, 0.5f}, {0, 0}, inner, shop.bus1flag[n]);
    if (kind == 3)
        kit.image(g, "swatch", glm::vec4(1), {0.5f, 0.5f}, {0, 0}, inner, shop.bus1steering[n]);
    if (kind == 4)
        kit.image(g, "swatch", glm::vec4(1), {0.5f, 0.5f}, {0, 0}, inner, shop.bus1wheelcol[n]);
}

void itemGrid(UiKit& kit, Shop& shop, GameObject& panel, int kind, int count) {
    // The tables from here down are indexed by kind and must be changed together, or a tile would
    // call one kind's method while its objects land in another's list.
    Objects* buys[] = {&shop.buytexture, &shop.buyflag, &shop.buyhorn, &shop.buysteering,
                       &shop.buyrim};
    Objects* labels[] = {&shop.selecttexture, &shop.selectflag, &shop.selecthorn,
                         &shop.selectsterring, &shop.selectrim};
    void (Shop::*taps[])(int) = {&Shop::textureclick, &Shop::Flagclick, &Shop::hornclick,
                                 &Shop::steeringclick, &Shop::wheelclick};
    void (Shop::*buyOps[])() = {&Shop::texturebuy, &Shop::Flagbuy, &Shop::hornbuy,
                                &Shop::steeringbuy, &Shop::wheelbuy};
    const char* tapNames[] = {"textureclick", "Flagclick", "hornclick", "steeringclick",
                              "wheelclick"};
    const char* buyNames[] = {"texturebuy", "Flagbuy", "hornbuy", "steeringbuy", "wheelbuy"};
    auto tapOp = taps[kind];
    auto buyOp = buyOps[kind];
    // Centres the grid: eight paints start at -(8 - 1) * 180 / 2 = -630 and end at 630. With tiles
    // 164 wide that takes 1424 of the panel's 1500.
    const float left = -(count - 1) * kCell / 2.0f;
    for (int i = 0; i < count; ++i) {
        const glm::vec2 at{left + i * kCell, -40};
        const std::string text = kind == 2 ? "Horn " + std::to_string(i + 1) : "";
        Button& tap = kit.button(panel, tapNames[kind] + std::to_string(i), text, {0.5f, 0.5f}, at,
                                 {kCell - 16, kCell - 30});
        // The item number travels as text and is read back with std::stoi, so it has to stay a
        // plain index.
        tap.bind<Shop>(shop, tapNames[kind], std::to_string(i),
                       [tapOp](Shop& s, const std::string& a) { (s.*tapOp)(std::stoi(a)); });
        decorate(kit, shop, tap, kind, i);
        Button& buy = kit.button(panel, buyNames[kind] + std::to_string(i), "Buy 100", {0.5f, 0.5f},
                                 at + glm::vec2(0, 102), {kCell - 16, 64});
        // Unlike the tap, buying passes no item number, so the shop has to know from its own state
        // which item is meant.
        buy.bind<Shop>(shop, buyNames[kind], "",
                       [buyOp](Shop& s, const std::string&) { (s.*buyOp)(); });
        // The buy button and the "Tap To Select" label share one spot, 102 from the tile's centre,
        // so the button starts hidden and the label visible.
        buy.gameObject().setActive(false);
        buys[kind]->emplace_back(buy.gameObject());
        Text& label = kit.label(panel, "select" + std::to_string(i), "Tap To Select", {0.5f, 0.5f},
                                at + glm::vec2(0, 102), {kCell - 16, 56}, 26.0f);
        // Buttons and labels are each appended once per item, so entry i of either list belongs to
        // item i.
        labels[kind]->emplace_back(label.gameObject());
    }
}

void tabs(UiKit& kit, Shop& shop, GameObject& page) {
    for (int k = 0; k < kKinds; ++k) {
        Button& tab = kit.button(page, std::string("tab") + kTabs[k], kTabs[k], {0.5f, 0},
                                 {(k - 2) * 300.0f, 110}, {280, 90});
        const int view = k + 1;  // customization views 1 to 5
        tab.bind<Shop>(shop, "specopen", std::to_string(view),
                       [](Shop& s, const std::string& a) { s.specopen(std::stoi(a)); });
    }
}

void kindPanels(UiKit& kit, Shop& shop, GameObject& page) {
    GameObject& hint = kit.panel(page, "spec0", {0.5f, 1}, {0, -115}, {1500, 240});
    kit.label(hint, "hint", "Pick a tab to dress this bus", {0.5f, 0.5f}, {0, 0}, {1200, 80}, 44.0f)
        .setColor(kit.palette().muted);
    // The hint goes in first and takes position 0, so the panel of kind k lands at k + 1, the
    // number its tab passes to specopen(). Flag, kind 1, is view 2.
    shop.spec.emplace_back(hint);
    const int counts[kKinds] = {ShopItems::kPaints, ShopItems::kFlags, ShopItems::kHorns,
                                ShopItems::kSteering, ShopItems::kRims};
    for (int k = 0; k < kKinds; ++k) {
        GameObject& panel =
            kit.panel(page, "spec" + std::to_string(k + 1), {0.5f, 1}, {0, -115}, {1500, 240});
        itemGrid(kit, shop, panel, k, counts[k]);
        // Only the hint stays active, so the page starts with no kind open.
        panel.setActive(false);
        shop.spec.emplace_back(panel);
    }
}

// Builds the coin notice on the canvas rather than inside the shop page, and leaves it hidden with
// the shop holding a reference to it.
void notice(UiKit& kit, Shop& shop, GameObject& canvas) {
    GameObject& cover = kit.page(canvas, "notenoughcoin", true);
    GameObject& box = kit.panel(cover, "noticebox", {0.5f, 0.5f}, {0, 0}, {800, 320});
    kit.label(box, "noticetext", "Not enough coins", {0.5f, 0}, {0, 40}, {740, 90}, 56.0f, true);
    Button& close = kit.button(box, "closenotice", "OK", {0.5f, 1}, {0, -40}, {260, 100});
    // The handler runs long after this function has returned, so it captures a Ref by value
    // instead of the local reference.
    Ref<GameObject> coverRef(cover);
    close.bind("closenotice", "", [coverRef](const std::string&) { coverRef->setActive(false); });
    cover.addComponent<FocusPanel>(&close);
    cover.setActive(false);
    shop.notenoughcoin = &cover;
}

void bottomBar(UiKit& kit, Shop& shop, GameObject& page, MainmenuScript& menu) {
    Button& back = kit.button(page, "backfromcustomization", "Back", {0, 1}, {0, 0}, {260, 100});
    back.bind<MainmenuScript>(
        menu, "backfromcustomization", "",
        [](MainmenuScript& m, const std::string&) { m.backfromcustomization(); });
    Button& horn = kit.button(page, "hornsound", "Sound horn", {0.5f, 1}, {0, 0}, {340, 100});
    horn.bind<Shop>(shop, "hornsound", "", [](Shop& s, const std::string&) { s.hornsound(); });
    Button& done = kit.button(page, "SelectBTN", "Done", {1, 1}, {0, 0}, {260, 100});
    // Leaves through the same menu method as Back, but under an operation name of its own.
    done.bind<MainmenuScript>(
        menu, "customizationdone", "",
        [](MainmenuScript& m, const std::string&) { m.backfromcustomization(); });
    // Starts hidden; the shop gets the button through SelectBTN.
    done.gameObject().setActive(false);
    shop.SelectBTN = &done.gameObject();
    GameObject& box = kit.panel(page, "shopcoins", {1, 0}, {0, 0}, {420, 90});
    kit.label(box, "coinicon", "COINS", {0, 0.5f}, {20, 0}, {140, 60}, 30.0f, true)
        .setColor(kit.palette().accent);
    Text& coins = kit.label(box, "coins", "0", {1, 0.5f}, {-20, 0}, {250, 60}, 40.0f, true);
    coins.setAlignment(Text::Align::Right);
    // Adds this label to the menu's own list of coin texts; the "0" is only its starting text.
    menu.coins.emplace_back(coins);
}

}  // namespace

customization& ShopPanel::build(UiKit& kit, GameObject& canvas, GameObject& page,
                                MainmenuScript& menu) {
    Shop& shop = page.addComponent<Shop>();
    // Has to come before kindPanels(), whose tiles take their pictures from these lists.
    fillItems(shop);
    wireBuses(shop, menu, page.engine());
    shop.hornclip = &page.createChild("hornclip").addComponent<AudioSource>();
    tabs(kit, shop, page);
    kindPanels(kit, shop, page);
    bottomBar(kit, shop, page, menu);
    notice(kit, shop, canvas);
    // This component goes on the menu's object, not on the shop page, and reaches the shop through
    // the reference set here.
    menu.gameObject().addComponent<AppliedLooks>().shop = &shop;
    return shop;
}

}  // namespace bl
