/*
 * Builds the level's display in code and stores its objects in the director and the in-level
 * manager, which later show, hide and fill them. The build function creates the canvases, bundles
 * them with both owners in a `Build`, and passes that to one helper per element. Buttons are bound
 * to member functions of the manager or the director, so a press goes straight to one of them.
 * Some helpers read references that earlier ones stored, so the order of the calls matters.
 */
#include "scenes/GameplayHud.h"

#include <algorithm>
#include <string>
#include <vector>

#include "level/DisplayText.h"
#include "level/GameplayScript.h"
#include "level/destroyme.h"
#include "level/instruction.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/BoundShortcut.h"
#include "platform/ui/Button.h"
#include "platform/ui/EscapeAction.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/MobileDrivingControls.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "scenes/AdPlacements.h"
#include "scenes/DrivingControlsHud.h"
#include "scenes/EngineButton.h"
#include "scenes/FuelGauge.h"
#include "scenes/GearLever.h"
#include "scenes/HudPanels.h"
#include "scenes/ReverseSwitch.h"
#include "scenes/Speedometer.h"
#include "scenes/UiKit.h"

namespace bl {

namespace {

using Director = GameplayScript;
using Manager = destroyme;

// Everything a part of the display needs.
struct Build {
    // These are references to objects of the running build call, the kit among them a local. No
    // handler that outlives the call may capture this struct.
    UiKit& kit;
    Director& gps;
    Manager& dm;
    GameObject& canvas;
};

// `op` serves both as the button's object name and as the name of the bound operation. The Back
// names in `declarePanels` repeat some of these strings, so rename them together.
template <class T>
Button& opButton(Build& ui, GameObject& parent, T& target, const std::string& op,
                 const std::string& label, glm::vec2 anchor, glm::vec2 pos, void (T::*fn)(),
                 glm::vec2 size = {340, 110}) {
    // `bind` expects a handler with a string argument. The operation takes none, so the lambda
    // drops the empty string and calls the member function on the target.
    Button& b = ui.kit.button(parent, op, label, anchor, pos, size);
    b.template bind<T>(target, op, "", [fn](T& t, const std::string&) { (t.*fn)(); });
    return b;
}

// ---- always-on elements -----------------------------------------------------------------

void speedAndGears(Build& ui) {
    // Right of centre: on a 4:3 screen the top-left banner reaches past the middle.
    GameObject& speed = ui.kit.panel(ui.canvas, "xspeed", {0.5f, 0}, {130, 20}, {300, 130});
    // The panel starts hidden, and the manager's reference below is the handle for showing it
    // later.
    speed.setActive(false);
    ui.dm.xspeed = speed;
    Speedometer& meter = speed.addComponent<Speedometer>();
    // The meter is given the addresses of its labels. Speed and direction lie in its own panel,
    // but the gear label set further down lies in the gearbox panel.
    meter.speed = &ui.kit.label(speed, "speed", "0", {0.5f, 0}, {0, 5}, {280, 85}, 72.0f, true);
    ui.kit.label(speed, "unit", "km/h", {0.5f, 1}, {0, -8}, {280, 36}, 28.0f)
        .setColor(ui.kit.palette().muted);
    meter.direction =
        &ui.kit.label(speed, "direction", "", {0, 0.5f}, {45, 0}, {70, 70}, 56.0f, true);
    meter.direction->setColor({0.95f, 0.3f, 0.25f, 1.0f});

    GameObject& box = ui.kit.panel(ui.canvas, "gearbox", {1, 0.5f}, {-400, 40}, {200, 340});
    box.setActive(false);
    ui.dm.gearbox = box;
    // Captured by value as a plain pointer, because the buttons are pressed long after `ui` is
    // gone.
    Engine* engine = &ui.gps.engine();
    // Looks the player's vehicle up at each press instead of keeping it, since the bus is picked
    // after the display is built. Without a vehicle the press does nothing. In gear 2, "+" asks
    // for 3 and "-" for 1.
    auto shift = [engine](int step) {
        if (VehicleController* v = VehiclePackage::of(*engine).playerVehicle())
            v->changeGear(v->currentGear + step);
    };
    Button& up = ui.kit.button(box, "gearup", "+", {0.5f, 0}, {0, 15}, {160, 100});
    up.bind("gearUp", "", [shift](const std::string&) { shift(1); });
    ui.dm.gearup = up.gameObject();
    meter.gear = &ui.kit.label(box, "gear", "1", {0.5f, 0.5f}, {0, 0}, {160, 90}, 64.0f, true);
    meter.gear->setColor(ui.kit.palette().accent);
    Button& down = ui.kit.button(box, "geardown", "-", {0.5f, 1}, {0, -15}, {160, 100});
    down.bind("gearDown", "", [shift](const std::string&) { shift(-1); });
    ui.dm.geardown = down.gameObject();
    // The lever is handed both gear buttons through the manager's references, so it has to come
    // after the two assignments above.
    GearLever::build(ui.kit, box, {0.5f, 0}, {0, -130}, ui.dm.gearup, ui.dm.geardown);
    FuelGauge::build(ui.kit, speed, {0.5f, 1}, {0, 80}, 1.0f);
}

// Three hidden icons, 60 wide and 80 apart: offsets 20, 100 and 180, so the last ends at 240
// inside the 260 wide row. They are appended from left to right, which makes the index in `life`
// the position on screen.
void lives(Build& ui) {
    GameObject& row = ui.canvas.createChild("life");
    row.addComponent<RectTransform>().place({1, 0}, {-30, 150}, {260, 100}, {1, 0});
    for (int i = 0; i < 3; ++i) {
        GameObject& icon = ui.kit
                               .image(row, "life" + std::to_string(i), {0.9f, 0.2f, 0.25f, 1.0f},
                                      {0, 0.5f}, {20.0f + 80.0f * i, 0}, {60, 60}, ui.kit.circle())
                               .gameObject();
        icon.setActive(false);
        ui.dm.life.emplace_back(icon);
    }
}

// The objective text is left empty here; the `DisplayText` component on the same panel gets the
// label to write into. The Skip button calls the manager, not that component.
void startupText(Build& ui) {
    GameObject& panel = ui.kit.panel(ui.canvas, "startuptext", {0.5f, 0}, {0, 180}, {1200, 260});
    panel.setActive(false);
    ui.dm.startuptext = panel;
    Text& objective =
        ui.kit.label(panel, "objective", "", {0.5f, 0}, {0, 20}, {1140, 130}, 44.0f, true);
    objective.setWrap(true);
    DisplayText& typing = panel.addComponent<DisplayText>();
    typing.textObject = objective;
    opButton(ui, panel, ui.dm, "stopstartupcoroutinemode1", "Skip", {0.5f, 1}, {0, -15},
             &Manager::stopstartupcoroutinemode1, {260, 90});
}

void instructionPanel(Build& ui) {
    GameObject& panel = ui.kit.panel(ui.canvas, "Instruction", {0.5f, 0}, {0, 470}, {1100, 150});
    panel.setActive(false);
    ui.dm.Instruction = panel;
    Text& text =
        ui.kit.label(panel, "instructiontext", "", {0.5f, 0.5f}, {0, 0}, {1040, 120}, 40.0f, true);
    text.setWrap(true);
    // The component sits on the panel it fills, so it is switched on and off together with it.
    panel.addComponent<instruction>().instructiontext = text;
}

// A 280 wide accent disc with a 260 wide dark disc centred on it, which leaves a ring 10 wide.
// Neither takes raycasts, so touches there are not caught by the frame.
void minimapFrame(Build& ui) {
    GameObject& map = ui.kit
                          .image(ui.canvas, "map", ui.kit.palette().accent, {0, 0}, {30, 150},
                                 {280, 280}, ui.kit.circle())
                          .gameObject();
    map.getComponent<Image>()->setRaycastTarget(false);
    ui.kit
        .image(map, "inside", {0.1f, 0.13f, 0.17f, 0.9f}, {0.5f, 0.5f}, {0, 0}, {260, 260},
               ui.kit.circle())
        .setRaycastTarget(false);
    ui.dm.map = map;
}

// The dark cover a parking barrier hit shows.
void fading(Build& ui) {
    GameObject& cover = ui.kit.page(ui.canvas, "fading", true);
    // The cover spans the screen; as a raycast target it would swallow the presses meant for the
    // controls while it shows.
    cover.getComponent<Image>()->setRaycastTarget(false);
    cover.setActive(false);
    ui.dm.fading = cover;
}

// A modal page whose box stays clear of both banners at any window size.
GameObject& modalPage(Build& ui, const std::string& name, glm::vec2 boxSize) {
    return HudPanels::modalPage(ui.kit, ui.canvas, name, boxSize, GameplayHud::banners());
}

// ---- panels -----------------------------------------------------------------------------

void pausePanel(Build& ui) {
    // Escape or the pad's Start pause while driving; the HUD itself is no focus panel, so the
    // driving keys stay with the bus.
    opButton(ui, ui.canvas, ui.dm, "pausepanel", "II", {1, 0}, {-30, 30}, &Manager::pausepanel,
             {130, 130})
        .gameObject()
        .addComponent<EscapeAction>();
    // The size is given twice, once to keep the page's box clear of the banners and once for the
    // box itself. Change both together, or the clearance is worked out for a different box.
    GameObject& page = modalPage(ui, "pause", {700, 690});
    ui.dm.pause = page;
    GameObject& box = ui.kit.panel(page, "pausebox", {0.5f, 0.5f}, {0, 0}, {700, 690});
    ui.kit.label(box, "pausetitle", "Paused", {0.5f, 0}, {0, 40}, {600, 100}, 72.0f, true);
    // Rows are 130 apart with buttons 110 high, leaving gaps of 20. The 560 passed to the
    // promotions is the next step after Home at 430.
    opButton(ui, box, ui.dm, "resume", "Resume", {0.5f, 0}, {0, 170}, &Manager::resume);
    opButton(ui, box, ui.dm, "restart", "Restart", {0.5f, 0}, {0, 300}, &Manager::restart);
    opButton(ui, box, ui.dm, "home", "Home", {0.5f, 0}, {0, 430}, &Manager::home);
    AdPlacements::pausePromotions(ui.kit, box, ui.gps, 560);
}

void musicPanel(Build& ui) {
    UiKit::fitLabel(opButton(ui, ui.canvas, ui.dm, "OpenMusicPannel", "MUSIC", {1, 0}, {-180, 30},
                             &Manager::OpenMusicPannel, {180, 130}),
                    {180, 130});
    GameObject& panel = ui.kit.panel(ui.canvas, "MusicPannel", {1, 0}, {-380, 190}, {320, 620});
    panel.setActive(false);
    ui.dm.MusicPannel = panel;
    // Hidden now, so the first press shows it.
    ui.dm.MusicOpen = true;
    // The value is the argument for `ChangeMusic`, while the label counts from one: 0 reads "Track
    // 1". Rows are 118 apart, so the fifth starts at 492 and ends at 592 in the 620 high panel.
    const int tracks[] = {0, 1, 2, 3, Manager::kSilence};
    for (int i = 0; i < 5; ++i) {
        const int n = tracks[i];
        const std::string label =
            n == Manager::kSilence ? "Silence" : "Track " + std::to_string(n + 1);
        Button& b = ui.kit.button(panel, "track" + std::to_string(n), label, {0.5f, 0},
                                  {0, 20.0f + 118.0f * i}, {280, 100});
        // A binding carries its argument as text. It is written by `std::to_string` just here, so
        // `std::stoi` can always read it back.
        b.bind<Manager>(ui.dm, "ChangeMusic", std::to_string(n),
                        [](Manager& m, const std::string& a) { m.ChangeMusic(std::stoi(a)); });
    }
}

// The bus wakes with its engine off in a level: the player starts it here, or with E or the
// pad's Back, keys no driving input uses.
void engineButton(Build& ui) {
    // The manager gets three separate references: the button as a whole and its on and off parts.
    const EngineButton::Made b = EngineButton::build(ui.kit, ui.canvas, {1, 0.5f}, {-30, -140});
    ui.dm.engine = b.engine;
    ui.dm.engineon = b.engineon;
    ui.dm.engineoff = b.engineoff;
}

void hornButton(Build& ui) {
    Button& horn =
        ui.kit.roundButton(ui.canvas, "hornsound", "HORN (G)", {1, 0.5f}, {-30, 40}, {160, 160});
    horn.gameObject().addComponent<BoundShortcut>(ControlAction::Horn);
    horn.bind<Manager>(ui.dm, "hornsound", "",
                       [](Manager& m, const std::string&) { m.hornsound(); });
}

// Makes one end-of-level page and appends it to the director's `gameplaypanels`, so the order of
// the calls is the order in that list. These buttons go to the director, unlike those of the pause
// panel, which go to the manager.
GameObject& resultPanel(Build& ui, const std::string& name, const std::string& heading,
                        const glm::vec4& color, bool next) {
    // One row of buttons fewer without "next".
    const glm::vec2 size{900, next ? 680 : 560};
    GameObject& page = modalPage(ui, name, size);
    ui.gps.gameplaypanels.emplace_back(page);
    GameObject& box = ui.kit.panel(page, name + "box", {0.5f, 0.5f}, {0, 0}, size);
    ui.kit.label(box, "heading", heading, {0.5f, 0}, {0, 50}, {840, 110}, 76.0f, true)
        .setColor(color);
    // With "next" the rows start at 200, 320 and 440; without it Restart moves up to 200 and Home
    // to 320. The box shrinks by the same 120, so the space under Home stays 130 either way.
    float y = 200;
    if (next) {
        opButton(ui, box, ui.gps, "OnNextLevel", "Next level", {0.5f, 0}, {0, y},
                 &Director::OnNextLevel);
        y += 120;
    }
    opButton(ui, box, ui.gps, "OnRestart", "Restart", {0.5f, 0}, {0, y}, &Director::OnRestart);
    opButton(ui, box, ui.gps, "OnHome", "Home", {0.5f, 0}, {0, y + 120}, &Director::OnHome);
    AdPlacements::countdown(ui.kit, box);
    return page;
}

// One panel and bar for the director's and the manager's loading routines: only one runs.
void loadingPanel(Build& ui, GameObject& loadingCanvas) {
    const HudPanels::Loading l = HudPanels::loadingPanel(ui.kit, loadingCanvas);
    ui.gps.loadingpanel = *l.page;
    ui.gps.slider = *l.slider;
    ui.gps.percentage_txt = *l.percent;
    ui.dm.loadingpanel = *l.page;
    ui.dm.slider = *l.slider;
    ui.dm.percentage_txt = *l.percent;
}

// ---- keyboard and gamepad ---------------------------------------------------------------

void declarePanel(GameObject& page, GameObject& owner, const std::string& back) {
    HudPanels::declarePanel(page, owner, back);
}

// On the pause panel Back resumes; on a result panel it goes home; on the music panel it
// closes it. While driving, the pause button's escape action pauses.
void declarePanels(Build& ui) {
    // The second argument is the object under which the button named last is found. "resume" lies
    // inside the pause page, but the music toggle lies on the canvas, outside the panel it closes.
    declarePanel(*ui.dm.pause, *ui.dm.pause, "resume");
    declarePanel(*ui.dm.MusicPannel, ui.canvas, "OpenMusicPannel");
    // Covers the pages that `resultPanel` has appended by now; each of them has an "OnHome" button
    // of its own.
    for (const auto& panel : ui.gps.gameplaypanels) declarePanel(*panel, *panel, "OnHome");
}

}  // namespace

// Both the modal pages and the banner places take their slots from this list, so a changed slot
// moves the boxes and the places together.
std::vector<UiKit::BannerSlot> GameplayHud::banners() {
    return {{AdSize::banner(), AdPosition::TopLeft},
            {AdSize::mediumRectangle(), AdPosition::BottomLeft}};
}

void GameplayHud::build(Scene& scene, GameplayScript& gps, destroyme& dm) {
    UiKit kit;
    GameObject& controls = kit.canvas(scene, "RCCCanvas");
    gps.rcccanvas = controls;
    // The last argument orders the canvases: this one is 1 and the loading canvas 10, so loading
    // covers everything else.
    Build ui{kit, gps, dm, kit.canvas(scene, "Canvas", 1)};
    dm.controlbutton = DrivingControlsHud::build(kit, controls, gps.engine().prefs()).gameObject();
    speedAndGears(ui);
    // Needs two earlier results: `controlbutton` from the line that builds the driving controls
    // and `gearbox` from `speedAndGears`.
    ReverseSwitch::addTo(kit, *dm.controlbutton).gearbox = dm.gearbox;
    lives(ui);
    minimapFrame(ui);
    fading(ui);
    instructionPanel(ui);
    startupText(ui);
    hornButton(ui);
    engineButton(ui);
    musicPanel(ui);
    pausePanel(ui);
    resultPanel(ui, "levelcomplete", "Level complete!", kit.palette().accent, true);
    resultPanel(ui, "levelfailed", "Level failed", {0.95f, 0.35f, 0.3f, 1.0f}, false);
    HudPanels::bannerPlaces(ui.canvas, banners());
    // Dereferences the pause, music and result pages, so it must follow the helpers that create
    // them.
    declarePanels(ui);
    loadingPanel(ui, kit.canvas(scene, "LoadingCanvas", 10));
}

}  // namespace bl
