#include "scenes/MainMenuScene.h"

#include <string>

#include "menu/DragCamera.h"
#include "menu/MainmenuScript.h"
#include "menu/Rotate.h"
#include "menu/bus.h"
#include "menu/rotate_object.h"
#include "monetization/AdsManager.h"
#include "platform/core/AssetCache.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/BoundedScaleRect.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/AdPlacements.h"
#include "scenes/BusPrefabs.h"
#include "scenes/CatalogPanel.h"
#include "scenes/ControlsPage.h"
#include "scenes/GarageShowroom.h"
#include "scenes/ManagerObjects.h"
#include "scenes/ProfilePanel.h"
#include "scenes/RenderScaleChoice.h"
#include "scenes/RewardPanels.h"
#include "scenes/SelectorPanel.h"
#include "scenes/ShopPanel.h"
#include "scenes/UiKit.h"
#include "shell/SaveKeys.h"

namespace bl {

namespace {

using Menu = MainmenuScript;
using Op = void (Menu::*)();
using IntOp = void (Menu::*)(int);

// Everything a page builder needs: the kit, the menu script and the canvas.
struct Build {
    UiKit& kit;
    Menu& menu;
    GameObject& canvas;
};

void bind(Button& b, Menu& m, const std::string& name, Op op) {
    b.bind<Menu>(m, name, "", [op](Menu& menu, const std::string&) { (menu.*op)(); });
}

void bind(Button& b, Menu& m, const std::string& name, IntOp op, int arg) {
    b.bind<Menu>(m, name, std::to_string(arg),
                 [op](Menu& menu, const std::string& a) { (menu.*op)(std::stoi(a)); });
}

Button& opButton(Build& ui, GameObject& parent, const std::string& op, const std::string& label,
                 glm::vec2 anchor, glm::vec2 pos, Op fn, glm::vec2 size = {380, 110}) {
    Button& b = ui.kit.button(parent, op, label, anchor, pos, size);
    bind(b, ui.menu, op, fn);
    return b;
}

// ---- which banners the ad policy can show over each page ---------------------------------

using Slots = std::vector<UiKit::BannerSlot>;

// The top-left banner stays up in the whole menu.
Slots menuBanners() {
    return {{AdSize::banner(), AdPosition::TopLeft}};
}

// From choosing a bus until going back to the garage, and on through the loading panel.
Slots selectionBanners() {
    return {{AdSize::banner(), AdPosition::TopLeft},
            {AdSize::banner(), AdPosition::TopRight},
            {AdSize::banner(), AdPosition::BottomLeft}};
}

// The settings and exit panels add a medium rectangle at the bottom left.
Slots modalBanners() {
    return {{AdSize::banner(), AdPosition::TopLeft},
            {AdSize::mediumRectangle(), AdPosition::BottomLeft}};
}

// A menu page whose widgets keep clear of `banners`, laid out in a box of `size`.
GameObject& safePage(Build& ui, const std::string& name, glm::vec2 size, Slots banners,
                     bool dim = false, bool fill = false) {
    GameObject& page = ui.kit.page(ui.canvas, name, dim);
    ui.kit.keepClear(page, size, std::move(banners), fill);
    return page;
}

Text& title(Build& ui, GameObject& page, const std::string& text) {
    return ui.kit.label(page, "title", text, {0.5f, 0}, {0, 0}, {1000, 100}, 70.0f, true);
}

Button& backButton(Build& ui, GameObject& page, const std::string& op, Op fn) {
    return opButton(ui, page, op, "Back", {0, 1}, {0, 0}, fn, {260, 100});
}

void coinLabel(Build& ui, GameObject& page) {
    GameObject& box = ui.kit.panel(page, "coinbox", {1, 0}, {0, 0}, {420, 90});
    ui.kit.label(box, "coinicon", "COINS", {0, 0.5f}, {20, 0}, {140, 60}, 30.0f, true)
        .setColor(ui.kit.palette().accent);
    Text& t = ui.kit.label(box, "coins", "0", {1, 0.5f}, {-20, 0}, {250, 60}, 40.0f, true);
    t.setAlignment(Text::Align::Right);
    ui.menu.coins.emplace_back(t);
}

// ---- the main page ----------------------------------------------------------------------

void mainPage(Build& ui) {
    Menu& m = ui.menu;
    GameObject& page = safePage(ui, "Mainmenu", {1840, 880}, menuBanners(), false, true);
    m.Mainmenu = &page;
    // The hall's lamps and beams behind the title change with the window's shape: a plate of
    // its own keeps it readable over any of them.
    ui.kit.panel(page, "titleplate", {0.5f, 0}, {0, 0}, {760, 130});
    ui.kit.label(page, "title", "BUSLINE", {0.5f, 0}, {0, 0}, {700, 130}, 96.0f, true)
        .setColor(ui.kit.palette().accent);
    coinLabel(ui, page);
    GameObject& column = ui.kit.panel(page, "menucolumn", {0, 1}, {0, 0}, {480, 740});
    opButton(ui, column, "maintogarage", "PLAY", {0.5f, 0}, {0, 40}, &Menu::maintogarage,
             {400, 130});
    opButton(ui, column, "tosetting", "Settings", {0.5f, 0}, {0, 200}, &Menu::tosetting);
    opButton(ui, column, "toshare", "Share", {0.5f, 0}, {0, 330}, &Menu::toshare);
    Button& rate = ui.kit.button(column, "toopenlink", "Rate us", {0.5f, 0}, {0, 460});
    rate.bind<Menu>(m, "toopenlink", MainMenuScene::kStorePage,
                    [](Menu& menu, const std::string& url) { menu.toopenlink(url); });
    opButton(ui, column, "toexit", "Exit", {0.5f, 0}, {0, 590}, &Menu::toexit);
    // Which group shows follows "board"; the menu writes 1 on every load.
    GameObject& boarding = ui.kit.panel(page, "boarding", {1, 1}, {0, 0}, {520, 80});
    ui.kit.label(boarding, "boardinghint", "Passengers are waiting at the stops", {0.5f, 0.5f},
                 {0, 0}, {500, 60}, 28.0f);
    GameObject& unboarding = ui.kit.panel(page, "unboarding", {1, 1}, {0, 0}, {520, 80});
    ui.kit.label(unboarding, "unboardinghint", "Pick a bus and hit the road", {0.5f, 0.5f}, {0, 0},
                 {500, 60}, 28.0f);
    m.boarding_button = {Ref<GameObject>(boarding)};
    m.un_boarding_button = {Ref<GameObject>(unboarding)};
    AdPlacements::menuPromotions(ui.kit, page, m);
}

// ---- garage -----------------------------------------------------------------------------

// Shows the browsed bus's name; the garage itself only knows indices.
class BusNameLabel : public Behaviour {
  public:
    Ref<Text> label;
    void everyFrame() override {
        if (MainmenuScript::mainmenu)
            label->setText(BusPrefabs::displayName(MainmenuScript::mainmenu->currentcar));
    }
};

void garagePage(Build& ui) {
    Menu& m = ui.menu;
    GameObject& page = safePage(ui, "garage", {1840, 900}, menuBanners(), false, true);
    page.setActive(false);
    m.garage = &page;
    coinLabel(ui, page);
    Text& name = ui.kit.label(page, "busname", "", {0.5f, 0}, {0, 0}, {900, 100}, 64.0f, true);
    page.addComponent<BusNameLabel>().label = &name;
    opButton(ui, page, "leftbus", ">", {1, 0.5f}, {0, -40}, &Menu::leftbus, {140, 160});
    opButton(ui, page, "rightbus", "<", {0, 0.5f}, {0, -40}, &Menu::rightbus, {140, 160});
    GameObject& bar = ui.kit.panel(page, "garagebar", {0.5f, 1}, {0, 0}, {1500, 170});
    opButton(ui, bar, "garagetomain", "Back", {0, 0.5f}, {30, 0}, &Menu::garagetomain, {260, 110});
    Button& buy =
        opButton(ui, bar, "buybus", "BUY", {0.5f, 0.5f}, {-150, 0}, &Menu::buybus, {300, 120});
    buy.gameObject().setName("buy");
    m.buy = &buy.gameObject();
    GameObject& price = ui.kit.panel(bar, "price", {0.5f, 0.5f}, {200, 0}, {340, 100});
    ui.kit.label(price, "pricetag", "0", {0.5f, 0.5f}, {0, 0}, {320, 80}, 48.0f, true)
        .setColor(ui.kit.palette().accent);
    m.price = &price;
    Button& select = opButton(ui, bar, "selectbus", "SELECT", {0.5f, 0.5f}, {-150, 0},
                              &Menu::selectbus, {300, 120});
    select.gameObject().setName("select");
    m.select = &select.gameObject();
    Button& custom = opButton(ui, bar, "customization", "Customize", {0.5f, 0.5f}, {200, 0},
                              &Menu::customization, {340, 110});
    custom.gameObject().setName("customizationbutton");
    m.customizationbutton = &custom.gameObject();
    opButton(ui, bar, "selectgearshift", "Quick race", {1, 0.5f}, {-30, 0}, &Menu::selectgearshift,
             {300, 110});
}

// ---- mode and levels --------------------------------------------------------------------

constexpr const char* kModeNames[] = {"Passenger route", "Parking", "Driving school",
                                      "Gear-shift race"};

void modePage(Build& ui) {
    Menu& m = ui.menu;
    GameObject& page = safePage(ui, "mode", {1640, 700}, selectionBanners());
    page.setActive(false);
    m.mode = &page;
    title(ui, page, "Choose a mode");
    for (int i = 0; i < 4; ++i) {
        Button& b = ui.kit.button(page, "mode" + std::to_string(i), kModeNames[i], {0, 0},
                                  {420.0f * i, 150}, {380, 300});
        b.gameObject().findChild("Text")->getComponent<Text>()->setWrap(true);
        bind(b, m, "selectmode", &Menu::selectmode, i);
    }
    backButton(ui, page, "exitmode", &Menu::exitmode);
}

std::shared_ptr<AnimationClip> strokePulse() {
    auto clip = std::make_shared<AnimationClip>("pulse", true);
    clip->track("", AnimationClip::Property::Scale,
                {{0.0f, glm::vec3(1.0f)}, {0.5f, glm::vec3(1.08f)}, {1.0f, glm::vec3(1.0f)}});
    return clip;
}

// The tiles' pitch leaves room for the next level's grown tile, pulse included, beside a
// neighbour of full size.
constexpr glm::vec2 kTile{290, 280};
constexpr glm::vec2 kTilePitch{326, 310};
constexpr float kTileMinScale = 0.8f, kTileMaxScale = 1.1f;

// A level button with the children the level states switch: "insideimage", "rewardbutton",
// "locked", "stats" and "stroke". The lock covers the number button; the state text and the
// reward button sit below it, so nothing a player clicks lies under something else.
GameObject& levelButton(Build& ui, GameObject& grid, int level, glm::vec2 pos) {
    // Centred pivot: the level states grow and shrink the tile in place. They do so again on
    // every visit of the mode, so the drawn size is bounded: at most what leaves the row pitch
    // clear, at least what keeps "played" readable.
    GameObject& tile = grid.createChild("level" + std::to_string(level + 1));
    auto& rect = tile.addComponent<BoundedScaleRect>();
    rect.place({0, 0}, pos + kTile * 0.5f, kTile, {0.5f, 0.5f});
    rect.minScale = kTileMinScale;
    rect.maxScale = kTileMaxScale;
    ui.kit.image(tile, "", ui.kit.palette().panel, {0, 0}, {0, 0}, {0, 0});
    // The highlight first, so that it glows behind the button.
    GameObject& stroke = tile.createChild("stroke");
    stroke.addComponent<RectTransform>().stretch();
    Animator& pulse = stroke.addComponent<Animator>();
    pulse.addState("pulse", strokePulse());
    pulse.setEnabled(false);
    GameObject& glow =
        ui.kit
            .image(stroke, "highlight", ui.kit.palette().accent * glm::vec4(1, 1, 1, 0.45f),
                   {0.5f, 0.5f}, {0, 0}, kTile, ui.kit.rounded())
            .gameObject();
    glow.setActive(false);
    Button& inside = ui.kit.button(tile, "insideimage", std::to_string(level + 1), {0.5f, 0},
                                   {0, 16}, {244, 140});
    bind(inside, ui.menu, "selectlevel", &Menu::selectlevel, level);
    ui.kit.label(tile, "stats", "locked", {0.5f, 0}, {0, 162}, {250, 44}, 30.0f)
        .setColor(ui.kit.palette().muted);
    GameObject& locked = ui.kit
                             .image(tile, "locked", {0.05f, 0.06f, 0.08f, 0.92f}, {0.5f, 0},
                                    {0, 16}, {244, 140}, ui.kit.rounded())
                             .gameObject();
    ui.kit.label(locked, "lockedtext", "LOCKED", {0.5f, 0.5f}, {0, 0}, {220, 60}, 34.0f, true);
    Button& reward =
        ui.kit.button(tile, "rewardbutton", "Watch ad", {0.5f, 1}, {0, -12}, {236, 62});
    // Readable on the smallest windows: larger than the kit's caption for so low a button.
    reward.gameObject().findChild("Text")->getComponent<Text>()->setFontSize(30.0f);
    reward.bind("rewardshow", "", [](const std::string&) {
        if (AdsManager::instance) AdsManager::instance->rewardshow();
    });
    return tile;
}

void levelsPage(Build& ui, int mode, int count) {
    Menu& m = ui.menu;
    GameObject& page =
        safePage(ui, "levelspanel" + std::to_string(mode), {1640, 820}, selectionBanners());
    page.setActive(false);
    m.levelspanel.emplace_back(page);
    title(ui, page, kModeNames[mode]);
    const int perRow = 5;
    GameObject& grid = ui.kit.panel(page, "levels", {0.5f, 0}, {0, 110}, {1640, 600});
    Menu::Objects* lists[] = {&m.modelevel, &m.mode1level, &m.mode2level, &m.mode3level};
    for (int i = 0; i < count; ++i) {
        const glm::vec2 pos{23.0f + kTilePitch.x * static_cast<float>(i % perRow),
                            5.0f + kTilePitch.y * static_cast<float>(i / perRow)};
        lists[mode]->emplace_back(levelButton(ui, grid, i, pos));
    }
    backButton(ui, page, "exitlevel", &Menu::exitlevel);
}

// ---- settings, exit, loading, first run -------------------------------------------------

void choiceRow(Build& ui, GameObject& page, const std::string& name,
               const std::vector<std::string>& labels, float y, IntOp op, Menu::Objects& markers) {
    const float width = labels.size() > 2 ? 310.0f : 470.0f;
    const float pitch = (1000.0f - width) / static_cast<float>(labels.size() - 1);
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        Button& b = ui.kit.button(page, name + std::to_string(i), labels[i], {0, 0},
                                  {pitch * static_cast<float>(i), y}, {width, 100});
        bind(b, ui.menu, name, op, i);
        // The marker runs along the chosen button's foot, inside it.
        GameObject& marker = ui.kit
                                 .image(b.gameObject(), "marker", ui.kit.palette().accent,
                                        {0.5f, 1}, {0, -6}, {width - 60, 10}, ui.kit.rounded())
                                 .gameObject();
        marker.setActive(false);
        markers.emplace_back(marker);
    }
}

Slider& settingSlider(Build& ui, GameObject& page, const std::string& name,
                      const std::string& label, float y, float value) {
    ui.kit.label(page, name + "label", label, {0, 0}, {0, y}, {260, 60}, 40.0f, true)
        .setAlignment(Text::Align::Left);
    // The knob reaches 30 units past the bar's ends; the bar stays that far inside the box.
    return ui.kit.slider(page, name + "value", {0, 0}, {330, y + 10}, {640, 40}, 0.0f, 1.0f, value);
}

void settingsPage(Build& ui) {
    Menu& m = ui.menu;
    GameObject& page = safePage(ui, "setting", {1000, 1020}, modalBanners(), true);
    page.setActive(false);
    m.setting = &page;
    title(ui, page, "Settings");
    ui.kit.label(page, "controllabel", "Steering", {0.5f, 0}, {0, 120}, {800, 60}, 40.0f, true);
    choiceRow(ui, page, "Control", {"Buttons", "Tilt", "Wheel"}, 185, &Menu::Control, m.control);
    ui.kit.label(page, "layoutlabel", "Button layout", {0.5f, 0}, {0, 320}, {800, 60}, 40.0f, true);
    choiceRow(ui, page, "Control2", {"Standard", "Alternative"}, 385, &Menu::Control2, m.control1);
    Slider& volume = settingSlider(ui, page, "volume", "Volume", 520, 1.0f);
    volume.onValueChanged = [menu = Ref<Menu>(m)](float) { menu->changevolume(); };
    m.volumevalue = &volume;
    Slider& music = settingSlider(ui, page, "music", "Music", 610, 0.57f);
    music.onValueChanged = [menu = Ref<Menu>(m)](float) { menu->changemusic(); };
    m.musicvalue = &music;
    Slider& sound = settingSlider(ui, page, "sound", "Effects", 700, 1.0f);
    sound.onValueChanged = [menu = Ref<Menu>(m)](float) { menu->changesound(); };
    m.soundvalue = &sound;
    RenderScaleChoice::build(ui.kit, page, 790);
    opButton(ui, page, "exitsetting", "Done", {0.5f, 1}, {0, 0}, &Menu::exitsetting);
}

void exitPage(Build& ui) {
    GameObject& page = safePage(ui, "exit", {900, 420}, modalBanners(), true);
    page.setActive(false);
    ui.menu.exit = &page;
    GameObject& box = ui.kit.panel(page, "exitbox", {0.5f, 0.5f}, {0, 0}, {900, 420});
    ui.kit.label(box, "question", "Leave the depot for today?", {0.5f, 0}, {0, 60}, {800, 80},
                 52.0f, true);
    opButton(ui, box, "quit", "Quit", {0.5f, 1}, {-210, -60}, &Menu::quit);
    opButton(ui, box, "exitexit", "Stay", {0.5f, 1}, {210, -60}, &Menu::exitexit);
}

// Names the mode and level being loaded; the level key is written just before the panel shows.
class LoadingLabel : public Behaviour {
  public:
    Ref<Text> label;
    void onActivate() override {
        PrefStore& prefs = engine().prefs();
        const int mode = prefs.getInt(SaveKeys::kMode);
        if (mode < 0 || mode >= SaveKeys::kModeCount) {
            label->setText("Loading...");
            return;
        }
        const int level = prefs.getInt(SaveKeys::selectedLevel(mode)) + 1;
        label->setText(std::string("Loading ") + kModeNames[mode] + ", level " +
                       std::to_string(level) + "...");
    }
};

void loadingPage(Build& ui) {
    Menu& m = ui.menu;
    GameObject& page = ui.kit.page(ui.canvas, "loading");
    // Opaque: the levels panel stays up behind it until the next scene replaces the menu.
    page.addComponent<Image>(glm::vec4(0.06f, 0.07f, 0.1f, 1.0f));
    ui.kit.keepClear(page, {1200, 360}, selectionBanners());
    page.setActive(false);
    m.loading = &page;
    Text& label = ui.kit.label(page, "loadinglabel", "Loading...", {0.5f, 0}, {0, 0}, {1200, 90},
                               60.0f, true);
    page.addComponent<LoadingLabel>().label = &label;
    Slider& bar =
        ui.kit.slider(page, "slider", {0.5f, 0}, {0, 150}, {1100, 44}, 0.0f, 100.0f, 0.0f);
    bar.setInteractable(false);
    bar.setShowHandle(false);
    m.slider = &bar;
    m.percentage_txt =
        &ui.kit.label(page, "percentage_txt", "0%", {0.5f, 1}, {0, 0}, {400, 80}, 48.0f, true);
}

void firstRunPages(Build& ui) {
    Menu& m = ui.menu;
    GameObject& cover = ui.kit.page(ui.canvas, "load", true);
    cover.setActive(false);
    m.load = &cover;
    RewardPanels::build(ui.kit, ui.canvas, m, menuBanners());
    ProfilePanel::build(ui.kit, ui.canvas, m, menuBanners());
}

void customizationPages(Build& ui) {
    Menu& m = ui.menu;
    GameObject& shop = safePage(ui, "customizationpanel", {1840, 900}, menuBanners(), false, true);
    shop.setActive(false);
    m.customizationpanel = &shop;
    title(ui, shop, "Customize");
    ShopPanel::build(ui.kit, ui.canvas, shop, m);
    GameObject& board = safePage(ui, "selectorpanel", {1840, 900}, menuBanners(), false, true);
    board.setActive(false);
    SelectorPanel::build(ui.kit, board, m);
    GameObject& catalogue = safePage(ui, "cataloguepanel", {1840, 900}, menuBanners(), false, true);
    catalogue.setActive(false);
    CatalogPanel::build(ui.kit, catalogue, m);
    GameObject& soon = safePage(ui, "comingsoon", {800, 300}, menuBanners(), true);
    soon.setActive(false);
    m.comingsoon = &soon;
    ui.kit.label(soon, "soontext", "Coming soon", {0.5f, 0}, {0, 0}, {800, 90}, 64.0f, true);
    Button& ok = ui.kit.button(soon, "endcomingsoon", "OK", {0.5f, 1}, {0, 0});
    ok.bind<Menu>(m, "endcomingsoon", "",
                  [](Menu& menu, const std::string&) { menu.endcomingsoon(); });
}

// ---- the 3D garage ----------------------------------------------------------------------

void wireGarage(Scene& scene, Menu& m) {
    GarageViews v = GarageShowroom::build(scene);
    m.Enviroment = v.environment;
    m.buse = v.buses;
    m.camera = v.camera;
    m.startcameraposition = v.startcameraposition;
    Menu::Objects* custom[] = {
        &m.positioncameracustomizationbus1, &m.positioncameracustomizationbus2,
        &m.positioncameracustomizationbus3, &m.positioncameracustomizationbus4,
        &m.positioncameracustomizationbus5};
    bus& list = v.buses->addComponent<bus>();
    for (int b = 0; b < GarageViews::kBuses; ++b) {
        m.buses.push_back(v.bus[b]);
        list.buses.push_back(v.bus[b]);
        m.positioncamera.push_back(v.positioncamera[b]);
        for (const auto& view : v.customization[b]) custom[b]->push_back(view);
    }
    // Start where the garage opens, so the first glide is short.
    v.camera->transform().setPositionAndRotation(v.startcameraposition->transform().position(),
                                                 v.startcameraposition->transform().rotation());
    v.camera->addComponent<DragCamera>();
    // A spinning emblem over the hall and a spare wheel on a stand that the player can turn.
    GarageShowroom::emblem(*v.environment).addComponent<Rotate>();
    GameObject& spare = v.environment->createChild("sparewheel");
    spare.transform().setPosition(GarageShowroom::spotPosition(0) + glm::vec3(-5, 1, 3));
    spare.addComponent<MeshRenderer>(
        AssetCache<Mesh>::shared().get("menu_sparewheel",
                                       [] { return MeshBuilder::makeCylinder(0.55f, 0.35f, 24); }),
        v.bus[0]->findPath("wheels/wheel0")->getComponent<MeshRenderer>()->sharedMaterial());
    spare.transform().setEulerAngles({0, 0, 90});
    spare.addComponent<BoxCollider>().setSize({0.7f, 1.1f, 1.1f});
    spare.addComponent<rotate_object>();
}

// ---- keyboard and gamepad ---------------------------------------------------------------

// Marks a page as a focus panel whose Back is its button bound to `back` (none when empty).
void declarePanel(GameObject& page, const std::string& back) {
    Button* found = nullptr;
    for (Button* b : page.getComponentsInChildren<Button>(true))
        if (b->operation() == back) found = b;
    page.addComponent<FocusPanel>(found);
}

// Escape, Backspace and the pad's B do what each page's way back does; on the main page that
// is the exit question.
void declarePanels(Menu& m) {
    declarePanel(*m.Mainmenu, "toexit");
    declarePanel(*m.garage, "garagetomain");
    // The bus arrows take the focus first, before the screens listed above them.
    for (Button* b : m.garage->getComponentsInChildren<Button>(true))
        if (b->operation() == "rightbus")
            m.garage->getComponent<FocusPanel>()->remember(&b->gameObject());
    declarePanel(*m.mode, "exitmode");
    for (const auto& levels : m.levelspanel) declarePanel(*levels, "exitlevel");
    declarePanel(*m.setting, "exitsetting");
    declarePanel(*m.exit, "exitexit");
    declarePanel(*m.customizationpanel, "backfromcustomization");
    declarePanel(*m.comingsoon, "endcomingsoon");
    declarePanel(*m.loading, "");
}

}  // namespace

void MainMenuScene::build(Scene& scene) {
    ManagerObjects::build(scene);
    GameObject& root = scene.createRoot("MainmenuScript");
    Menu& menu = root.addComponent<Menu>();
    menu.storePageUrl = kStorePage;
    menu.currentcar = 0;  // the starting bus
    menu.busprice = {0, 60000, 120000, 200000, 350000};
    wireGarage(scene, menu);
    UiKit kit;
    Build ui{kit, menu, kit.canvas(scene, "Canvas")};
    mainPage(ui);
    garagePage(ui);
    modePage(ui);
    levelsPage(ui, 0, kRouteLevels);
    levelsPage(ui, 1, kParkingLevels);
    levelsPage(ui, 2, kSchoolLevels);
    levelsPage(ui, 3, kRaceLevels);
    settingsPage(ui);
    ControlsPage::build(kit, ui.canvas, *menu.setting);
    exitPage(ui);
    customizationPages(ui);
    firstRunPages(ui);
    loadingPage(ui);
    declarePanels(menu);
    // The main page shows only once the first-run check has decided.
    menu.Mainmenu->setActive(false);
}

}  // namespace bl
