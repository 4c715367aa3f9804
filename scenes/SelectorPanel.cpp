/*
 * Builds the design board: a selector component that owns the item lists, a view that shows its
 * state, a header, a tab per kind and a row of items under each tab. The builders fill both sides
 * at once, so that item n of a kind has the same index in the selector's list, in the view's
 * frames and in its button labels. A tap goes first to the selector's method and then to the
 * view's refresh(), which reads back what was stored. The kind index ties all the tables together,
 * from the tab names to the method pointers.
 */
#include "scenes/SelectorPanel.h"

#include <string>

#include "customization/customizationnew.h"
#include "menu/MainmenuScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/BusMaterials.h"
#include "scenes/GarageSubPage.h"
#include "scenes/SelectorView.h"
#include "scenes/ShopItems.h"
#include "scenes/UiKit.h"

namespace bl {

namespace {

using Selector = customizationnew;
using View = SelectorView;
constexpr int kKinds = View::kKinds;
// The order here is the kind index used throughout: 0 paint, 1 steering, 2 rims, 3 horn, 4 flag.
// It has to match SelectorView's kTypes and kBuyWords and every per-kind array below. The shop
// page numbers its kinds differently.
constexpr const char* kTabs[kKinds] = {"Paint", "Steering", "Rims", "Horn", "Flag"};
constexpr float kPitch = 200.0f;
constexpr glm::vec2 kTile{176, 120};

// What an item's tile shows: a swatch, the texture itself or the horn's number.
void decorate(UiKit& kit, Button& tile, int kind, int n) {
    GameObject& g = tile.gameObject();
    const glm::vec2 inner = kTile - glm::vec2(28);
    // The lists below are made at their default lengths and indexed unchecked, so n must stay
    // under itemCount(kind).
    const auto i = static_cast<std::size_t>(n);
    if (kind == 0) kit.image(g, "swatch", ShopItems::paints()[i], {0.5f, 0.5f}, {0, 0}, inner);
    if (kind == 1)
        kit.image(g, "swatch", glm::vec4(1), {0.5f, 0.5f}, {0, 0}, inner, ShopItems::steering()[i]);
    if (kind == 2)
        kit.image(g, "swatch", glm::vec4(1), {0.5f, 0.5f}, {0, 0}, inner, ShopItems::rims()[i]);
    if (kind == 4)
        kit.image(g, "swatch", glm::vec4(1), {0.5f, 0.5f}, {0, 0}, inner, ShopItems::flags()[i]);
}

int itemCount(int kind) {
    const int counts[kKinds] = {ShopItems::kPaints, ShopItems::kSteering, ShopItems::kRims,
                                ShopItems::kHorns, ShopItems::kFlags};
    return counts[kind];
}

// Hands out the selector's own list by reference, because itemRow() appends the tiles to it.
Selector::Objects& itemList(Selector& s, int kind) {
    Selector::Objects* lists[kKinds] = {&s.vehicleTexture, &s.vehicleSteering, &s.vehicleRim,
                                        &s.vehicleHorn, &s.vehicleFlag};
    return *lists[kind];
}

// Every button of the board refreshes what it shows after the selector has written.
void refreshing(Button& b, View& view) {
    // The listener keeps its own Ref, since it outlives this call, and skips the refresh when that
    // Ref is empty.
    Ref<View> v(view);
    b.addListener([v] {
        if (v) v->refresh();
    });
}

// Names the button after its operation and item, such as "select3", and passes "3" as the argument
// text. The handler turns it back with std::stoi, which throws on text that is not a number, so
// the argument must stay a plain index.
Button& bound(UiKit& kit, GameObject& parent, Selector& s, const std::string& op, int n,
              const std::string& label, glm::vec2 at, glm::vec2 size, void (Selector::*fn)(int)) {
    Button& b = kit.button(parent, op + std::to_string(n), label, {0.5f, 0}, at, size);
    b.bind<Selector>(s, op, std::to_string(n),
                     [fn](Selector& sel, const std::string& a) { (sel.*fn)(std::stoi(a)); });
    return b;
}

void itemRow(UiKit& kit, Selector& s, View& view, GameObject& page, int kind) {
    const std::string type = View::kTypes[static_cast<std::size_t>(kind)];
    GameObject& row = kit.panel(page, "row" + type, {0.5f, 1}, {0, -130}, {1720, 420});
    View::Row& r = view.rows[static_cast<std::size_t>(kind)];
    r.row = &row;
    const int count = itemCount(kind);
    // The paint kind pins through its own handler; the others share one.
    void (Selector::*pin)(int) = kind == 0 ? &Selector::Selecttex : &Selector::Select;
    const char* pinName = kind == 0 ? "Selecttex" : "Select";
    void (Selector::*keeps[kKinds])(int) = {&Selector::buytex, &Selector::buysteering,
                                            &Selector::buyrim, &Selector::buyhorn,
                                            &Selector::buyflag};
    // Centres the row on the page. Eight paints give -(8 - 1) * 200 / 2 = -700, so the tiles stand
    // from -700 to 700 and, at 176 wide, span 1576 of the row's 1720.
    const float left = -(count - 1) * kPitch / 2.0f;
    for (int n = 0; n < count; ++n) {
        const float x = left + n * kPitch;
        const std::string label = kind == 3 ? "Horn " + std::to_string(n + 1) : "";
        Button& tile = bound(kit, row, s, "select", n, label, {x, 40}, kTile, &Selector::select);
        decorate(kit, tile, kind, n);
        // The item last chosen for the bus wears a bar along its foot.
        GameObject& frame = kit.image(tile.gameObject(), "chosen", kit.palette().accent, {0.5f, 1},
                                      {0, -4}, {kTile.x - 40, 10}, kit.rounded())
                                .gameObject();
        // Hidden until a refresh finds this tile chosen. The bar must stay a direct child of its
        // tile, because the view recognises the item by the bar's parent.
        frame.setActive(false);
        r.frames.emplace_back(frame);
        // The tile, the frame and the two labels are appended once per pass, in step, which keeps
        // index n meaning the same item in each list.
        itemList(s, kind).emplace_back(tile.gameObject());
        Button& pick = bound(kit, row, s, pinName, n, "Pick", {x, 190}, {176, 80}, pin);
        Button& keep = bound(kit, row, s, View::kBuyWords[static_cast<std::size_t>(kind)], n,
                             "Keep", {x, 290}, {176, 80}, keeps[kind]);
        // The view rewrites these captions later, so it needs the text inside the button. It is
        // looked up by the child name "Text", which ties this code to how UiKit builds a button.
        r.picks.emplace_back(pick.gameObject().findChild("Text")->getComponent<Text>());
        r.keeps.emplace_back(keep.gameObject().findChild("Text")->getComponent<Text>());
        // Added after bind(), so that the view reads the keys once the selector has written them.
        for (Button* b : {&tile, &pick, &keep}) refreshing(*b, view);
    }
}

void tabs(UiKit& kit, Selector& s, View& view, GameObject& page) {
    for (int k = 0; k < kKinds; ++k) {
        const std::string type = View::kTypes[static_cast<std::size_t>(k)];
        Button& tab =
            kit.button(page, "tab" + type, kTabs[k], {0.5f, 0}, {(k - 2) * 320.0f, 190}, {300, 90});
        // The tab passes the kind word, not its index: the view compares that same word with the
        // stored "type" to find the open row.
        tab.bind<Selector>(s, "typecustom", type,
                           [](Selector& sel, const std::string& a) { sel.typecustom(a); });
        refreshing(tab, view);
        view.tabs[static_cast<std::size_t>(k)] = tab.gameObject().getComponent<Image>();
    }
}

void header(UiKit& kit, View& view, GameObject& page) {
    kit.label(page, "title", "Design board", {0.5f, 0}, {0, 0}, {1000, 100}, 70.0f, true);
    view.busName = &kit.label(page, "busname", "", {0.5f, 0}, {0, 95}, {900, 60}, 40.0f, true);
    view.busName->setColor(kit.palette().accent);
    // Has the same anchor, offset and size as the item rows, so it fills their place while none is
    // open.
    GameObject& hint = kit.panel(page, "boardhint", {0.5f, 1}, {0, -130}, {1720, 420});
    kit.label(hint, "hinttext",
              "Plan a look: pick a kind above. Nothing here changes a bus or costs coins.",
              {0.5f, 0.5f}, {0, 0}, {1500, 120}, 40.0f)
        .setColor(kit.palette().muted);
    view.hint = &hint;
}

}  // namespace

customizationnew& SelectorPanel::build(UiKit& kit, GameObject& page, MainmenuScript& menu) {
    Selector& s = page.addComponent<Selector>();
    // One empty slot per bus, so that a bus number below kBuses passes the range check in
    // SelectorView::chosen().
    for (int b = 0; b < BusMaterials::kBuses; ++b) s.vehicle.emplace_back();
    View& view = page.addComponent<View>();
    // The view's refresh() uses the selector, the rows, the tabs, the hint and the bus name
    // without testing them, so all must be filled in before it first runs.
    view.selector = &s;
    view.openTab = kit.palette().accent;
    view.tab = kit.palette().button;
    header(kit, view, page);
    tabs(kit, s, view, page);
    for (int k = 0; k < kKinds; ++k) itemRow(kit, s, view, page, k);
    GarageSubPage::back(kit, page, *menu.garage, "selectortogarage");
    GarageSubPage::opener(kit, *menu.garage, page, "garagetoselector", "Design board", {0, 0},
                          {0, 0});
    return s;
}

}  // namespace bl
