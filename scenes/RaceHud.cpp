/*
 * Builds the race's whole interface in code and fills the race manager's references to it: driving
 * controls, route pictures, progress bars, leaders, pause, result and loading panels, and the
 * introduction's overlay. Each helper takes the shared Ui bundle, creates its objects through the
 * UiKit and stores those the race later shows, hides or writes to. Buttons call back into the race
 * manager by member function, except the gear buttons, which go to the player's vehicle. build()
 * fixes the order, because later steps use references that earlier ones set.
 */
#include "scenes/RaceHud.h"

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/AssetCache.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EscapeAction.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/DrivingPedal.h"
#include "platform/vehicle/MobileDrivingControls.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehiclePackage.h"
#include "race/gearshiftgameplay.h"
#include "race/textwrite.h"
#include "scenes/AdPlacements.h"
#include "scenes/DrivingControlsHud.h"
#include "scenes/HudPanels.h"
#include "scenes/RevealAfter.h"
#include "scenes/Speedometer.h"

namespace bl {

namespace {

using Race = gearshiftgameplay;

// Holds references, one of them to the kit that is local to build(), so it must not be captured in
// a callback that outlives the build.
struct Ui {
    UiKit& kit;
    Race& race;
    GameObject& canvas;
};

const glm::vec4 kRival{0.9f, 0.2f, 0.18f, 1.0f};
const glm::vec4 kPlayer{0.2f, 0.6f, 1.0f, 1.0f};
const glm::vec4 kWin{0.98f, 0.78f, 0.2f, 1.0f};
const glm::vec4 kLoss{0.95f, 0.35f, 0.3f, 1.0f};

// `op` names both the button's object and its bound action, and `fn` is the member function that a
// press calls on the race manager. Changing `op` changes both names at once.
Button& opButton(Ui& ui, GameObject& parent, const std::string& op, const std::string& label,
                 glm::vec2 anchor, glm::vec2 pos, void (Race::*fn)(), glm::vec2 size = {340, 110}) {
    Button& b = ui.kit.button(parent, op, label, anchor, pos, size);
    b.bind<Race>(ui.race, op, "", [fn](Race& r, const std::string&) { (r.*fn)(); });
    return b;
}

// A bus seen from the side, white so the slider's handle colour tints it.
std::shared_ptr<Texture> busIcon() {
    return AssetCache<Texture>::shared().get("race_busicon", [] {
        constexpr int w = 64, h = 32;
        std::vector<std::uint8_t> px(w * h * 4, 0);
        // Writes one RGBA texel without a bounds check, so callers must stay inside 64 x 32.
        // Texels that aren't set remain transparent.
        auto set = [&](int x, int y, std::uint8_t v, std::uint8_t a) {
            const std::size_t i = static_cast<std::size_t>((y * w + x) * 4);
            px[i] = px[i + 1] = px[i + 2] = v;
            px[i + 3] = a;
        };
        for (int y = 3; y < 25; ++y)
            for (int x = 2; x < 62; ++x) {
                // The windows are dark, with a light post every ninth column, at x = 15, 24, 33,
                // 42 and 51.
                const bool window = y > 7 && y < 14 && x > 6 && x < 58 && (x - 6) % 9 != 0;
                set(x, y, window ? 60 : 255, 255);
            }
        // The wheels come after the body so that they cover its lower edge. With centre 25 and
        // radius 6 they end at row 31, the last one.
        for (int cx : {15, 49})
            for (int y = 20; y < 32; ++y)
                for (int x = cx - 6; x <= cx + 6; ++x)
                    if ((x - cx) * (x - cx) + (y - 25) * (y - 25) <= 36) set(x, y, 30, 255);
        return Texture::create("race_busicon", w, h, std::move(px));
    });
}

// ---- driving ------------------------------------------------------------------------------

void gearbox(Ui& ui, GameObject& group) {
    Engine* engine = &ui.race.engine();
    // Captures the engine pointer by value, as the handlers run long after `ui` is gone. The
    // player's vehicle is looked up at each press because the race picks the bus later; with no
    // vehicle the press does nothing.
    auto shift = [engine](int step) {
        if (VehicleController* v = VehiclePackage::of(*engine).playerVehicle())
            v->changeGear(v->currentGear + step);
    };
    GameObject& speed = ui.kit.panel(group, "xspeed", {0, 0}, {30, 170}, {300, 130});
    Speedometer& meter = speed.addComponent<Speedometer>();
    meter.speed = &ui.kit.label(speed, "speed", "0", {0.5f, 0}, {0, 5}, {280, 85}, 72.0f, true);
    ui.kit.label(speed, "unit", "km/h", {0.5f, 1}, {0, -8}, {280, 36}, 28.0f)
        .setColor(ui.kit.palette().muted);
    GameObject& box = ui.kit.panel(group, "gearbox", {1, 0.5f}, {-30, 70}, {180, 320});
    ui.kit.button(box, "gearup", "+", {0.5f, 0}, {0, 15}, {150, 90})
        .bind("gearUp", "", [shift](const std::string&) { shift(1); });
    // The meter sits on the speed panel but also writes the gear, so it is given this label from
    // the other panel.
    meter.gear = &ui.kit.label(box, "gear", "1", {0.5f, 0.5f}, {0, 0}, {150, 90}, 64.0f, true);
    meter.gear->setColor(ui.kit.palette().accent);
    ui.kit.button(box, "geardown", "-", {0.5f, 1}, {0, -15}, {150, 90})
        .bind("gearDown", "", [shift](const std::string&) { shift(-1); });
}

void nitro(Ui& ui, GameObject& group) {
    Button& b =
        ui.kit.roundButton(group, "nospress", "NITRO (N)", {1, 0.5f}, {-230, -120}, {190, 190});
    b.gameObject().getComponent<Image>()->setColor({0.1f, 0.7f, 0.95f, 0.85f});
    b.gameObject().addComponent<KeyShortcut>(Key::N, GamepadButton::RightShoulder);
    b.bind<Race>(ui.race, "nospress", "", [](Race& r, const std::string&) { r.nospress(); });
}

void controls(Ui& ui, GameObject& controlsCanvas) {
    MobileDrivingControls& c =
        DrivingControlsHud::build(ui.kit, controlsCanvas, ui.race.engine().prefs());
    // The race gets the controls' root object. The gearbox and the nitro button are created
    // beneath it, so hiding the controls hides them as well.
    ui.race.controlbutton = c.gameObject();
    // The race holds this pedal down from the release on.
    ui.race.RACEBUTTON = c.gasButton->gameObject();
    gearbox(ui, c.gameObject());
    nitro(ui, c.gameObject());
}

// ---- progress, leaders, pictures ------------------------------------------------------------

Slider& bar(Ui& ui, GameObject& parent, const char* name, const char* letter, float y,
            const glm::vec4& color) {
    ui.kit
        .label(parent, std::string(name) + "letter", letter, {0, 0}, {20, y - 8}, {60, 60}, 48.0f,
               true)
        .setColor(color);
    Slider& s = ui.kit.slider(parent, name, {0, 0}, {90, y}, {700, 40}, 0.0f, 1.0f, 0.0f);
    // The bar reports progress, so the player must not be able to drag it.
    s.setInteractable(false);
    s.fillColor = color;
    s.handleSprite = busIcon();
    // Mixes the colour with 40% white to set the handle off from the fill: the rival's red (0.9,
    // 0.2, 0.18) becomes about (0.94, 0.52, 0.51). Alpha is left as it was.
    s.handleColor = color * glm::vec4(0.6f, 0.6f, 0.6f, 1.0f) + glm::vec4(0.4f, 0.4f, 0.4f, 0);
    return s;
}

// A is the rival and B the player, the same letters that the leaders box uses. The group starts
// hidden and is handed to the race to show.
void progress(Ui& ui) {
    GameObject& group = ui.kit.panel(ui.canvas, "parentprogress", {0.5f, 0}, {0, 150}, {830, 150});
    ui.race.sliderA = bar(ui, group, "sliderA", "A", 25, kRival);
    ui.race.sliderB = bar(ui, group, "sliderB", "B", 85, kPlayer);
    group.setActive(false);
    ui.race.parentprogress = group;
}

void leaders(Ui& ui) {
    GameObject& box = ui.kit.panel(ui.canvas, "leaders", {1, 0}, {-30, 30}, {260, 200});
    ui.kit.label(box, "first", "1st", {0, 0}, {20, 20}, {100, 80}, 44.0f, true)
        .setColor(ui.kit.palette().accent);
    ui.kit.label(box, "second", "2nd", {0, 0}, {20, 110}, {100, 70}, 36.0f)
        .setColor(ui.kit.palette().muted);
    // displayText is the first place and displayText1 the second. Until the race writes to them
    // they show the player, B, in front.
    ui.race.displayText =
        ui.kit.label(box, "displayText", "B", {0, 0}, {140, 15}, {90, 90}, 72.0f, true);
    ui.race.displayText1 =
        ui.kit.label(box, "displayText1", "A", {0, 0}, {140, 110}, {90, 70}, 48.0f, true);
}

// One picture per level with its title; the race manager shows the current level's.
std::vector<Ref<Image>> pictures(Ui& ui, GameObject& parent, const std::string& prefix,
                                 const std::vector<std::string>& titles, const glm::vec4& color,
                                 glm::vec2 anchor, glm::vec2 pos) {
    std::vector<Ref<Image>> out;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // All the pictures lie on the same spot, so no more than one of them should be active at a
        // time. Position i in the list belongs to titles[i].
        Image& img = ui.kit.image(parent, prefix + std::to_string(i), color, anchor, pos,
                                  {230, 110}, ui.kit.rounded());
        // Keeps the picture from catching touches meant for what lies beneath it.
        img.setRaycastTarget(false);
        ui.kit
            .label(img.gameObject(), "title", titles[i], {0.5f, 0.5f}, {0, 0}, {220, 100}, 30.0f,
                   true)
            .setWrap(true);
        img.gameObject().setActive(false);
        out.emplace_back(img);
    }
    return out;
}

void routePictures(Ui& ui, const RaceHud::Titles& titles) {
    GameObject& strip = ui.canvas.createChild("destination");
    // Right of the top-left banner, left of the leaders.
    strip.addComponent<RectTransform>().place({0.5f, 0}, {255, 30}, {800, 110}, {0.5f, 0});
    ui.race.startdestinationimage =
        pictures(ui, strip, "start", titles.start, {0.16f, 0.45f, 0.25f, 0.92f}, {0, 0}, {0, 0});
    ui.race.enddestinationimage =
        pictures(ui, strip, "end", titles.destination, {0.55f, 0.2f, 0.55f, 0.92f}, {1, 0}, {0, 0});
    ui.kit.label(strip, "arrow", "TO", {0.5f, 0.5f}, {0, 0}, {200, 80}, 44.0f, true)
        .setColor(ui.kit.palette().accent);
}

// On the introduction's overlay: it goes with the introduction.
void objective(Ui& ui, GameObject& overlay) {
    GameObject& box = ui.kit.panel(overlay, "objective", {0.5f, 0}, {0, 320}, {1100, 170});
    Text& goal =
        ui.kit.label(box, "objectivetext2", "", {0.5f, 0}, {0, 10}, {1060, 70}, 52.0f, true);
    Text& typed = ui.kit.label(box, "objectivetext1", "", {0.5f, 0}, {0, 85}, {1060, 70}, 36.0f);
    typed.setWrap(true);
    textwrite& typer = typed.gameObject().addComponent<textwrite>();
    typer.textObject = typed;
    typer.letterDelay = 0.04f;
    // Left disabled so the typing doesn't begin while the interface is being built. At 0.04 s a
    // letter, a sentence of 50 letters takes about 2 s.
    typer.setEnabled(false);
    ui.race.objectivetext1 = typed;
    ui.race.objectivetext2 = goal;
}

// ---- panels ---------------------------------------------------------------------------------

GameObject& modalPage(Ui& ui, const std::string& name, glm::vec2 boxSize) {
    // Passes the same banner slots that build() gives to bannerPlaces, so the page and the banners
    // work from one list.
    return HudPanels::modalPage(ui.kit, ui.canvas, name, boxSize, RaceHud::banners());
}

void pausePanel(Ui& ui) {
    // The EscapeAction sits on the pause button itself, so the escape key and the button share one
    // action.
    opButton(ui, ui.canvas, "pauseing", "II", {1, 0}, {-30, 250}, &Race::pauseing, {130, 130})
        .gameObject()
        .addComponent<EscapeAction>();
    GameObject& page = modalPage(ui, "pause", {700, 560});
    ui.race.pause = page;
    // The size must match the one given to modalPage above, which is told how big the box is.
    GameObject& box = ui.kit.panel(page, "pausebox", {0.5f, 0.5f}, {0, 0}, {700, 560});
    ui.kit.label(box, "pausetitle", "Paused", {0.5f, 0}, {0, 40}, {600, 100}, 72.0f, true);
    opButton(ui, box, "rsume", "Resume", {0.5f, 0}, {0, 170}, &Race::rsume);
    opButton(ui, box, "restartt", "Restart", {0.5f, 0}, {0, 300}, &Race::restartt);
    opButton(ui, box, "OnHome", "Home", {0.5f, 0}, {0, 430}, &Race::OnHome);
}

// The cover the race's ads show on, under the win and loss panels.
void adsPanel(Ui& ui) {
    GameObject& page = ui.kit.page(ui.canvas, "adspanel", true);
    // The cover is there to be seen, not pressed, so it doesn't catch touches.
    page.getComponent<Image>()->setRaycastTarget(false);
    page.setActive(false);
    ui.race.adspanel = page;
}

GameObject& resultPanel(Ui& ui, const std::string& name, const std::string& heading,
                        const glm::vec4& color, bool next) {
    // The height follows from the buttons, each 110 high and 120 apart from y = 200. With "Next
    // race" the last one starts at 440 and ends at 550, inside 560; without it the last ends at
    // 430, inside 440. Another button needs 120 more.
    const glm::vec2 size{900, next ? 560 : 440};
    GameObject& page = modalPage(ui, name, size);
    GameObject& box = ui.kit.panel(page, name + "box", {0.5f, 0.5f}, {0, 0}, size);
    ui.kit.label(box, "heading", heading, {0.5f, 0}, {0, 50}, {840, 110}, 76.0f, true)
        .setColor(color);
    float y = 200;
    if (next) {
        opButton(ui, box, "OnNextLevel", "Next race", {0.5f, 0}, {0, y}, &Race::OnNextLevel);
        y += 120;
    }
    opButton(ui, box, "restartt", "Restart", {0.5f, 0}, {0, y}, &Race::restartt);
    opButton(ui, box, "OnHome", "Home", {0.5f, 0}, {0, y + 120}, &Race::OnHome);
    return page;
}

// The race receives the page, its slider and its percentage text separately, so it can show the
// page and update the progress itself.
void loadingPanel(Ui& ui, GameObject& loadingCanvas) {
    const HudPanels::Loading l = HudPanels::loadingPanel(ui.kit, loadingCanvas);
    ui.race.loadingpanel = *l.page;
    ui.race.slider = *l.slider;
    ui.race.percentage_txt = *l.percent;
}

// Letterbox bars, the race's title and the cut-scene button over the flight round the grid.
GameObject& cinematicOverlay(Ui& ui, GameObject& cineCanvas) {
    GameObject& overlay = ui.kit.page(cineCanvas, "cineoverlay");
    // One bar below: the top of the screen keeps the race's route and the leaders.
    ui.kit.image(overlay, "letterbox", {0, 0, 0, 0.85f}, {0.5f, 1}, {0, 0}, {1920, 190})
        .setRaycastTarget(false);
    ui.kit
        .label(overlay, "cinetitle", "GEAR-SHIFT RACE", {0, 1}, {60, -150}, {900, 90}, 64.0f, true)
        .setColor(ui.kit.palette().accent);
    // Skipping calls letsstart on the race manager. The object's name and the bound action's name
    // differ here, unlike with opButton.
    Button& skip =
        ui.kit.button(overlay, "cutscenebutton", "SKIP INTRO", {1, 1}, {-40, -130}, {320, 100});
    skip.bind<Race>(ui.race, "letsstart", "", [](Race& r, const std::string&) { r.letsstart(); });
    ui.race.cutscenebutton = skip.gameObject();
    // The component sits on the overlay and merely points at the button, so hiding the button
    // doesn't deactivate the object that has to reveal it.
    overlay.addComponent<RevealAfter>().target = skip.gameObject();
    // Starts hidden. The race manager gets no reference to the overlay here; build() returns it,
    // so its caller must pass it to whatever plays the introduction.
    overlay.setActive(false);
    return overlay;
}

}  // namespace

// The one list of the race's banner slots: modal pages and banner places both read it, so a slot
// changed here changes for both.
std::vector<UiKit::BannerSlot> RaceHud::banners() {
    return {{AdSize::banner(), AdPosition::TopLeft},
            {AdSize::mediumRectangle(), AdPosition::BottomLeft}};
}

GameObject& RaceHud::build(Scene& scene, gearshiftgameplay& race, const Titles& titles) {
    UiKit kit;
    GameObject& controlsCanvas = kit.canvas(scene, "RCCCanvas");
    Ui ui{kit, race, kit.canvas(scene, "Canvas", 1)};
    controls(ui, controlsCanvas);
    routePictures(ui, titles);
    progress(ui);
    leaders(ui);
    pausePanel(ui);
    // Created before the result panels, so that as an earlier sibling on the same canvas it is
    // drawn beneath them.
    adsPanel(ui);
    race.completepanel = resultPanel(ui, "racecomplete", "You won the race!", kWin, true);
    race.failpanel = resultPanel(ui, "racefailed", "The rival won", kLoss, false);
    // Needs the ads cover and both result panels, so it must come after the lines that set these
    // three references.
    AdPlacements::raceAds(kit, *race.adspanel, *race.completepanel, *race.failpanel);
    HudPanels::bannerPlaces(ui.canvas, banners());
    // Each pair names a panel and the action that going back from it runs, which is also the name
    // of one of its buttons: resume from the pause, home from either result. The pairs hold
    // pointers to the race's references, hence the double dereference.
    for (auto [page, back] : {std::pair{&race.pause, "rsume"},
                              {&race.completepanel, "OnHome"},
                              {&race.failpanel, "OnHome"}})
        HudPanels::declarePanel(**page, **page, back);
    GameObject& overlay = cinematicOverlay(ui, kit.canvas(scene, "CineCanvas", 5));
    // Placed on the overlay, so the overlay has to exist first and the objective disappears
    // together with it.
    objective(ui, overlay);
    loadingPanel(ui, kit.canvas(scene, "LoadingCanvas", 10));
    return overlay;
}

}  // namespace bl
