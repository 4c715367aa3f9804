/*
 * Builds the catalogue screen in code and wires it to one VehicleCustomization. A kind is known by
 * its index, 0 to 6, which picks its table row, pictures, price list and containers, so all those
 * orders must agree. The catalogue's public fields receive the containers, tabs and buttons, while
 * CatalogView receives the parts it refreshes each frame. Presses return through bound member
 * functions, with the item number carried as text.
 */
#include "scenes/CatalogPanel.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "customization/VehicleCustomization.h"
#include "menu/MainmenuScript.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/CatalogTextures.h"
#include "scenes/CatalogView.h"
#include "scenes/GarageSubPage.h"
#include "scenes/ShopItems.h"
#include "scenes/UiKit.h"

namespace bl {

namespace {

using Catalog = VehicleCustomization;
using Textures = std::vector<std::shared_ptr<Texture>>;
using ItemOp = void (Catalog::*)(int);
// A new kind needs more than a higher kKinds: a row in kKindTable, a case in pictures, and an
// entry in prices and in both lists of setContainers.
constexpr int kKinds = 7, kItems = Catalog::kItems;
constexpr float kWidth = 1840.0f, kPitch = 250.0f;
constexpr glm::vec2 kOption{200, 150};
constexpr float kOptionsTop = 130.0f, kNoticeTop = 340.0f;

// In the order the catalogue walks its kinds.
struct Kind {
    const char* tab;
    // Shown to the player with the item number counted from 1, as in "Wheel 3"; it may differ from
    // word, which is "Steering" for that kind.
    const char* caption;
    // Stem of the object and binding names, such as "Steeringopt2" and "Steering_Click".
    const char* word;
    // Runs with the item number, 0 to 6, when an option is pressed; buy gets the same number from
    // the unlock button of the notice.
    ItemOp select;
    ItemOp buy;
};
const std::array<Kind, kKinds> kKindTable = {{
    {"Curtains", "Curtain", "Curtain", &Catalog::Curtain_Click, &Catalog::Buy_Curtains},
    {"Flags", "Flag", "Flag", &Catalog::Flag_Click, &Catalog::Buy_Flag},
    {"Horns", "Horn", "Horn", &Catalog::Horn_Click, &Catalog::Buy_Horn},
    {"Paint", "Paint", "Paint", &Catalog::Paint_Click, &Catalog::Buy_Paint},
    {"Steering", "Wheel", "Steering", &Catalog::Steering_Click, &Catalog::Buy_Steering},
    {"Stickers", "Sticker", "Sticker", &Catalog::Sticker_Click, &Catalog::Buy_Sticker},
    {"Tires", "Tire", "Tire", &Catalog::Tire_Click, &Catalog::Buy_Tire},
}};

// The picture of each item of a kind.
Textures pictures(int kind) {
    // Filled in item order, so that out[n] is the picture of option n.
    Textures out;
    for (int n = 0; n < kItems; ++n) {
        const auto i = static_cast<std::size_t>(n);
        switch (kind) {
            case 0:
                // Curtains skip the first two paints: items 0 to 6 read entries 2 to 8, which is
                // why nine are asked for.
                out.push_back(CatalogTextures::curtain(n, glm::vec3(ShopItems::paints(9)[i + 2])));
                break;
            case 1:
                out.push_back(ShopItems::flags(kItems)[i]);
                break;
            case 2:
                // All horns share one plain swatch; option() writes a large number over it to tell
                // them apart.
                out.push_back(ShopItems::swatch({0.16f, 0.2f, 0.3f, 1.0f}));
                break;
            case 3:
                out.push_back(ShopItems::swatch(ShopItems::paints(kItems)[i]));
                break;
            case 4:
                out.push_back(ShopItems::steering(kItems)[i]);
                break;
            case 5:
                out.push_back(CatalogTextures::sticker(n));
                break;
            default:
                out.push_back(ShopItems::rims(kItems)[i]);
        }
    }
    return out;
}

// Left edge of option n, with the row centred on the panel: (1840 - 1500 - 200) / 2 puts option 0
// at 70, and option 6 starts at 1570 and ends at 1770, leaving 70 on the right too.
float optionX(int n) {
    return (kWidth - (kItems - 1) * kPitch - kOption.x) / 2.0f + n * kPitch;
}

// An empty layer filling its parent, so children keep the parent's coordinates and optionX means
// the same place on the slots, options and locks layers.
GameObject& stretched(GameObject& parent, const std::string& name) {
    GameObject& g = parent.createChild(name);
    g.addComponent<RectTransform>().stretch();
    return g;
}

// Returns the catalogue's own list, not a copy, so kindSets can fill it in place. The kind is a
// bare index in kKindTable's order and must be 0 to 6.
Catalog::Prices& prices(Catalog& c, int kind) {
    Catalog::Prices* all[] = {&c.Curtain_Price,  &c.Flag_Price,    &c.Horn_Price, &c.Paint_Price,
                              &c.Steering_Price, &c.Sticker_Price, &c.Tire_Price};
    return *all[kind];
}

// Stores a kind's two containers twice: in the fields named after the kind and at the end of the
// lists Option and Locks.
void setContainers(Catalog& c, int kind, GameObject& options, GameObject& locks) {
    Ref<GameObject>* opts[] = {&c.Curtain_Opt,  &c.Flag_Opt,    &c.Horn_Opt, &c.Paint_Opt,
                               &c.Steering_Opt, &c.Sticker_Opt, &c.Tire_Opt};
    Ref<GameObject>* lockSets[] = {&c.Curtain_Lock,  &c.Flag_Lock,    &c.Horn_Lock, &c.Paint_Lock,
                                   &c.Steering_Lock, &c.Sticker_Lock, &c.Tire_Lock};
    *opts[kind] = &options;
    *lockSets[kind] = &locks;
    // Appending makes the position in the list equal the kind only because kindSets walks the
    // kinds upwards from 0 and calls this once for each.
    c.Option.emplace_back(options);
    c.Locks.emplace_back(locks);
}

// Option n: the item's picture as a button; its first child is the lock icon, then its caption.
void option(UiKit& kit, Catalog& c, GameObject& options, int kind, int n,
            const std::shared_ptr<Texture>& picture) {
    const Kind& k = kKindTable[static_cast<std::size_t>(kind)];
    Image& img = kit.image(options, k.word + std::string("opt") + std::to_string(n), glm::vec4(1),
                           {0, 0}, {optionX(n), kOptionsTop}, kOption, picture);
    img.setRaycastTarget(true);
    Button& b = img.gameObject().addComponent<Button>();
    // Copied into a local so that the callback holds the member pointer itself.
    const ItemOp op = k.select;
    // The item number is bound as text and parsed again on the press: option 3 of the flags ends
    // in Flag_Click(3).
    b.bind<Catalog>(c, std::string(k.word) + "_Click", std::to_string(n),
                    [op](Catalog& cat, const std::string& a) { (cat.*op)(std::stoi(a)); });
    // As large as the option, so the dark translucent shade covers the whole picture.
    GameObject& lock = kit.image(img.gameObject(), "lock", {0.04f, 0.05f, 0.08f, 0.72f},
                                 {0.5f, 0.5f}, {0, 0}, kOption, kit.rounded())
                           .gameObject();
    kit.label(lock, "locktext", "LOCKED", {0.5f, 0.5f}, {0, 0}, {180, 50}, 32.0f, true)
        .setColor(kit.palette().accent);
    const std::string caption = std::string(k.caption) + " " + std::to_string(n + 1);
    kit.label(img.gameObject(), "caption", caption, {0.5f, 1}, {0, 48}, {230, 44}, 30.0f);
    if (kind == 2)
        kit.label(img.gameObject(), "hornnumber", std::to_string(n + 1), {0.5f, 0.5f}, {0, 0},
                  {150, 100}, 72.0f, true);
}

// Lock notice n: pops up under option n with its unlock button and a way to dismiss it.
void notice(UiKit& kit, Catalog& c, GameObject& locks, int kind, int n) {
    const Kind& k = kKindTable[static_cast<std::size_t>(kind)];
    const glm::vec2 size{400, 230};
    // Middle of option n measured from the middle of the panel, since the notice is anchored
    // there: option 0 gives 70 + 100 - 920 = -750.
    const float centre = optionX(n) + kOption.x / 2.0f - kWidth / 2.0f;
    // Farthest a 400 wide notice may move from the middle while staying 10 inside the panel: 920 -
    // 200 - 10 = 710. So the notices of options 0 and 6, at -750 and 750, are pulled in to -710
    // and 710, and the other five stay centred under their options.
    const float limit = kWidth / 2.0f - size.x / 2.0f - 10.0f;
    GameObject& box = kit.panel(locks, k.word + std::string("lock") + std::to_string(n), {0.5f, 0},
                                {std::clamp(centre, -limit, limit), kNoticeTop}, size);
    box.getComponent<Image>()->setColor({0.14f, 0.16f, 0.22f, 0.97f});
    // Grows from 0.6 to full size in a quarter of a second; the BackOut curve overshoots a little
    // before it settles.
    auto& pop = box.addComponent<Tween>();
    pop.property = Tween::Property::Scale;
    pop.curve = EaseCurve::BackOut;
    pop.from = glm::vec4(0.6f);
    pop.to = glm::vec4(1.0f);
    pop.duration = 0.25;
    kit.label(box, "locked", std::string(k.caption) + " " + std::to_string(n + 1) + " is locked",
              {0.5f, 0}, {0, 14}, {360, 52}, 36.0f, true);
    // Read once for the label, so kindSets has to fill the price list before it builds the
    // notices; a later price change would not alter this text.
    const int price = prices(c, kind)[static_cast<std::size_t>(n)];
    kit.label(box, "price",
              price == 0 ? "Free to unlock" : std::to_string(price) + " catalogue coins", {0.5f, 0},
              {0, 68}, {360, 44}, 30.0f)
        .setColor(kit.palette().accent);
    Button& unlock = kit.button(box, "unlock", "Unlock", {0, 1}, {20, -16}, {190, 80});
    const ItemOp op = k.buy;
    // Keeps the bound name equal to the method's: Buy_Curtains is plural, while the other kinds
    // use their word as it is, as in Buy_Flag.
    const std::string buyName = std::string("Buy_") + (kind == 0 ? "Curtains" : k.word);
    unlock.bind<Catalog>(c, buyName, std::to_string(n),
                         [op](Catalog& cat, const std::string& a) { (cat.*op)(std::stoi(a)); });
    Button& dismiss = kit.button(box, "dismiss", "Not now", {1, 1}, {-20, -16}, {160, 80});
    dismiss.bind<Catalog>(c, "Off_Lock", "",
                          [](Catalog& cat, const std::string&) { cat.Off_Lock(); });
    // A notice shows only when both its own box and the lock container of its kind are active;
    // kindSets hides the container as well.
    box.setActive(false);
}

void kindSets(UiKit& kit, Catalog& c, GameObject& content) {
    // Amber slots just behind the options: the translucent selected option glows amber.
    GameObject& slots = stretched(content, "slots");
    // One row of slots serves every kind, because the options of all kinds stand at the same seven
    // places.
    for (int n = 0; n < kItems; ++n)
        kit.image(slots, "slot" + std::to_string(n), kit.palette().accent, {0, 0},
                  {optionX(n), kOptionsTop}, kOption);
    for (int kind = 0; kind < kKinds; ++kind) {
        const std::string word = kKindTable[static_cast<std::size_t>(kind)].word;
        // Every item is free: the catalogue's balance has no source in the game.
        prices(c, kind).assign(kItems, 0);
        GameObject& options = stretched(content, word + "_Opt");
        GameObject& locks = stretched(content, word + "_Lock");
        // Made once per kind, before the loop, since each call builds the list for all seven
        // items.
        const Textures pics = pictures(kind);
        for (int n = 0; n < kItems; ++n) {
            option(kit, c, options, kind, n, pics[static_cast<std::size_t>(n)]);
            notice(kit, c, locks, kind, n);
        }
        // The kinds lie on top of each other in the same space, so all start hidden and only one
        // should be shown at a time.
        options.setActive(false);
        locks.setActive(false);
        setContainers(c, kind, options, locks);
    }
}

// Tab k: its first child is the highlight of the open tab, drawn around the tab's button.
void tabs(UiKit& kit, Catalog& c, GameObject& content) {
    // Seven tabs share the width less 20 at each end: 1800 / 7 is about 257 per tab, of which the
    // button takes 16 less.
    const float pitch = (kWidth - 40.0f) / kKinds;
    for (int k = 0; k < kKinds; ++k) {
        GameObject& tab =
            content.createChild(std::string("tab") + kKindTable[static_cast<std::size_t>(k)].word);
        tab.addComponent<RectTransform>().place({0, 0}, {20 + k * pitch, 20}, {pitch - 16, 84},
                                                {0, 0});
        // Larger than the button by 12 both ways and made before it, so the button covers the
        // middle and a rim of 6 stays visible all round.
        GameObject& glow = kit.image(tab, "highlight", kit.palette().accent, {0.5f, 0.5f}, {0, 0},
                                     {pitch - 4, 96}, kit.rounded())
                               .gameObject();
        glow.setActive(false);
        Button& b = kit.button(tab, "tabbutton", kKindTable[static_cast<std::size_t>(k)].tab,
                               {0.5f, 0.5f}, {0, 0}, {pitch - 16, 84});
        b.bind<Catalog>(
            c, "Select_CostomizationType", std::to_string(k),
            [](Catalog& cat, const std::string& a) { cat.Select_CostomizationType(std::stoi(a)); });
        // Holds the tab object, not its button, because the highlight is a child of the tab. The
        // list position equals the kind number bound above.
        c.Buttons.emplace_back(tab);
    }
}

// Makes the panel with its unfolding tween, fills it with tabs and kinds, and gives it to both the
// catalogue and the view. The tween must sit on the panel itself, as CatalogView looks for it
// there.
GameObject& slidingPanel(UiKit& kit, Catalog& c, CatalogView& view, GameObject& page) {
    GameObject& panel = kit.panel(page, "Pannel", {0, 0.5f}, {0, 20}, {kWidth, 640});
    auto& slide = panel.addComponent<Tween>();
    slide.property = Tween::Property::Scale;
    slide.curve = EaseCurve::EaseOut;
    // Only the width starts at zero; height and depth stay at 1, so the panel opens sideways from
    // its left edge.
    slide.from = glm::vec4(0.0f, 1.0f, 1.0f, 0.0f);
    slide.to = glm::vec4(1.0f);
    slide.duration = 0.35;
    // Puts the panel in the tween's starting pose at once, so it is folded before any slide has
    // run. At zero width CatalogView also keeps the content inactive, until the width share passes
    // 0.02.
    panel.transform().setLocalScale(glm::vec3(slide.from));
    c.Pannel = &panel;
    GameObject& content = stretched(panel, "content");
    tabs(kit, c, content);
    kindSets(kit, c, content);
    kit.label(content, "shared", "Choices here are shared by every bus", {0, 1}, {30, -16},
              {800, 44}, 30.0f)
        .setColor(kit.palette().muted);
    view.panel = &panel;
    view.content = &content;
    return panel;
}

// Makes a page button that calls a MainmenuScript operation without arguments; the name serves for
// both the object and the binding.
Button& menuButton(UiKit& kit, GameObject& page, MainmenuScript& menu, const std::string& name,
                   const std::string& label, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                   void (MainmenuScript::*op)()) {
    Button& b = kit.button(page, name, label, anchor, at, size);
    b.bind<MainmenuScript>(menu, name, "",
                           [op](MainmenuScript& m, const std::string&) { (m.*op)(); });
    return b;
}

// The title, the browsed bus and the catalogue's own balance.
void header(UiKit& kit, CatalogView& view, GameObject& page) {
    kit.label(page, "title", "Catalogue", {0.5f, 0}, {0, 0}, {1000, 100}, 70.0f, true);
    // Starts empty: CatalogView writes the name of the browsed bus here each frame, and likewise
    // replaces the "0" of the coins label.
    view.busName = &kit.label(page, "busname", "", {0.5f, 0}, {0, 95}, {900, 56}, 40.0f, true);
    view.busName->setColor(kit.palette().accent);
    GameObject& box = kit.panel(page, "cataloguecoins", {1, 0}, {0, 0}, {420, 110});
    kit.label(box, "coinsword", "CATALOGUE COINS", {0.5f, 0}, {0, 10}, {380, 40}, 26.0f, true)
        .setColor(kit.palette().accent);
    view.coins = &kit.label(box, "TotalCoins", "0", {0.5f, 1}, {0, -8}, {380, 56}, 40.0f, true);
}

// The screen's bus arrows and "Drive", which the catalogue hides while it is open.
void busControls(UiKit& kit, Catalog& c, CatalogView& view, GameObject& page,
                 MainmenuScript& menu) {
    // The arrow at the right edge, ">", calls leftbus and is the catalogue's NextBus; the one at
    // the left edge calls rightbus and is its BackBus.
    c.NextBus = &menuButton(kit, page, menu, "leftbus", ">", {1, 0.5f}, {0, -40}, {140, 160},
                            &MainmenuScript::leftbus)
                     .gameObject();
    c.BackBus = &menuButton(kit, page, menu, "rightbus", "<", {0, 0.5f}, {0, -40}, {140, 160},
                            &MainmenuScript::rightbus)
                     .gameObject();
    Button& drive = kit.button(page, "PlayGame", "Drive", {1, 1}, {0, 0}, {260, 100});
    // The callback keeps its own copy of this Ref, since it runs long after this function has
    // returned.
    Ref<GameObject> screen(page);
    drive.bind<MainmenuScript>(menu, "cataloguedrive", "",
                               [screen](MainmenuScript& m, const std::string&) {
                                   // Off to the mode panel, as the garage's own select goes.
                                   screen->setActive(false);
                                   m.selectbus();
                               });
    // The catalogue takes the whole object, to show or hide it; the view takes the Button, which
    // it makes pressable only while the browsed bus is owned.
    c.PlayGame = &drive.gameObject();
    view.drive = &drive;
}

// A button named as the catalogue's field for it, bound to the operation `op` named `name`.
Button& catalogButton(UiKit& kit, GameObject& page, Catalog& c, const std::string& field,
                      const std::string& name, const std::string& label, void (Catalog::*op)()) {
    Button& b = kit.button(page, field, label, {0.5f, 1}, {0, 0}, {400, 100});
    b.bind<Catalog>(c, name, "", [op](Catalog& cat, const std::string&) { (cat.*op)(); });
    return b;
}

// "Open catalogue" and "Close catalogue" share one place; one shows at a time.
void openClose(UiKit& kit, Catalog& c, CatalogView& view, GameObject& page) {
    c.Customization_Button =
        &catalogButton(kit, page, c, "Customization_Button", "Customization_Click",
                       "Open catalogue", &Catalog::Customization_Click)
             .gameObject();
    GameObject& close =
        catalogButton(kit, page, c, "CloseCustomization_Button", "CloseCustomization_Click",
                      "Close catalogue", &Catalog::CloseCustomization_Click)
            .gameObject();
    close.setActive(false);
    c.CloseCustomization_Button = &close;
    // The view reads this button's active state as the direction of the slide: when the screen is
    // reopened with the tween stopped, an active close button plays it forward and an inactive one
    // backwards.
    view.closeButton = &close;
}

}  // namespace

// Creates the catalogue and the view first, because the later steps store their objects in them.
// The page must already have a parent and menu.garage must be set, as both are used directly.
VehicleCustomization& CatalogPanel::build(UiKit& kit, GameObject& page, MainmenuScript& menu) {
    // On an object that is active from the start, so item 0 of every kind is unlocked on the
    // scene's first frame, before the screen can first be opened.
    Catalog& c = page.parent()->createChild("VehicleCustomization").addComponent<Catalog>();
    // The view uses its references every frame without testing them, so the calls below have to
    // fill all of them before it first runs.
    CatalogView& view = page.addComponent<CatalogView>();
    header(kit, view, page);
    busControls(kit, c, view, page, menu);
    openClose(kit, c, view, page);
    slidingPanel(kit, c, view, page);
    GarageSubPage::back(kit, page, *menu.garage, "cataloguetogarage");
    GarageSubPage::opener(kit, *menu.garage, page, "garagetocatalogue", "Catalogue", {0, 0},
                          {0, 100});
    return c;
}

}  // namespace bl
