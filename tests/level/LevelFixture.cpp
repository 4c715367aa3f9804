/*
 * Builds a small gameplay scene in code and lets level tests start it and look into it. SetUp
 * gives the engine recording audio, input, a null renderer and UI, and registers build as the
 * loader of scene 2; startLevel then saves the choices in the prefs and loads that scene. build
 * passes one GameplayScript and one destroyme through the helpers, which create the objects and
 * wire them into the fields, so both scripts hold the same bus parent and loading bar. Tests find
 * objects by path, so renaming an object here breaks the lookups that use it.
 */
#include "tests/level/LevelFixture.h"

#include "level/DisplayText.h"
#include "level/PLAYER.h"
#include "level/instruction.h"
#include "level/playercontrol.h"
#include "level/traffic.h"
#include "monetization/AdsManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/BusRaycastVehicle.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelRaycaster.h"
#include "shell/SaveKeys.h"

namespace bl::test {

namespace {

using Objects = GameplayScript::Objects;

// Sets only the object's own flag. A child made active under an inactive parent, such as the
// slider under the loading panel, shows only once the parent is switched on too.
GameObject& child(GameObject& parent, const std::string& name, bool active = true) {
    GameObject& g = parent.createChild(name);
    g.setActive(active);
    return g;
}

// Entry i of the result is the object named prefix plus i, so a level or zone index can be used on
// the list directly.
Objects children(GameObject& parent, const std::string& prefix, int count, bool active) {
    Objects out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(child(parent, prefix + std::to_string(i), active));
    return out;
}

// Spawn point `level` of `mode`: a place and heading no other spawn point has.
Objects spawnPoints(GameObject& parent, int mode, int count, bool active) {
    Objects out = children(parent, "mode" + std::to_string(mode) + "_", count, active);
    // Level 3 of mode 2 stands at (30, 1, 200) and faces 15 * 3 + 2 = 47 degrees. The mode adds at
    // most 3 degrees, less than the step of 15 between levels, so no two headings meet.
    for (int i = 0; i < count; ++i)
        out[i]->transform().setPositionAndRotation(
            {10.0f * i, 1.0f, 100.0f * mode}, Transform::fromEuler({0.0f, 15.0f * i + mode, 0.0f}));
    return out;
}

// The bus is made inactive under a parent that buildBuses also makes inactive, so both flags must
// be set before it appears in the scene. The paint is passed on as a shared pointer: buses given
// the same pointer start out drawing with one and the same Material.
GameObject& bus(GameObject& parent, int index, std::shared_ptr<Material> paint) {
    GameObject& b = child(parent, "bus" + std::to_string(index), false);
    b.setTag("Player");
    b.addComponent<Rigidbody>(8000.0f);
    // As on the game's buses: the body on the tagged bus, its box on an untagged child.
    child(b, "Chassis")
        .addComponent<BoxCollider>(glm::vec3(2.5f, 3.0f, 10.0f), glm::vec3(0.0f, 1.5f, 0.0f));
    b.addComponent<VehicleController>();
    b.addComponent<playercontrol>();
    b.addComponent<PLAYER>();
    for (const char* hook : {"Camerawash", "bubble", "mudd", "PASSENGER", "PASSENGER1", "Confetti"})
        child(b, hook, false);
    child(b, "body").addComponent<MeshRenderer>(MeshBuilder::makeBox(), std::move(paint));
    return b;
}

// Returns the Text and not its object, so callers can put it straight into a script's field.
Text& label(GameObject& parent, const std::string& name, bool active = true) {
    return child(parent, name, active).addComponent<Text>();
}

// The box is a trigger, so it reports a bus that enters without stopping it. The tag tells one
// kind of zone from another.
GameObject& zone(Scene& s, const std::string& name, const std::string& tag, const glm::vec3& at) {
    GameObject& z = s.createRoot(name);
    z.setTag(tag);
    z.transform().setPosition(at);
    z.addComponent<BoxCollider>(glm::vec3(6.0f)).setTrigger(true);
    return z;
}

// A tenth of a second of silence: which clip plays is what the tests look at.
SoundManager::Clip clip(const std::string& name) {
    // 800 samples at 8000 per second make the 0.1 s, so the two numbers have to change together to
    // keep that length.
    return AudioClip::create(name, 8000, std::vector<float>(800, 0.0f));
}

// Each clip carries its index in its name, so a clip taken from the wrong place in a list can be
// recognised.
SoundManager::ClipList clips(int count, const std::string& prefix) {
    SoundManager::ClipList out;
    for (int i = 0; i < count; ++i) out.push_back(clip(prefix + std::to_string(i)));
    return out;
}

// The level roots and the spawn points of a mode take their count from the same kLevels entry, so
// a level index that fits one list fits the other. The starting flags differ from list to list:
// level roots are on, environments and boarding buttons off. Tests that read activeSelf after a
// level starts see these values wherever no script has changed them.
void buildDirector(Scene& s, GameplayScript& g) {
    GameObject& levels = s.createRoot("Levels");
    const int* n = LevelFixture::kLevels;
    g.firstmodelevel = children(levels, "route", n[0], true);
    g.seconedmodelevel = children(levels, "parking", n[1], true);
    g.thirdmodelevel = children(levels, "school", n[2], true);
    g.fourthmodelevel = children(levels, "race", n[3], true);
    GameObject& spawns = s.createRoot("Spawns");
    g.position = spawnPoints(spawns, 0, n[0], true);
    g.position1 = spawnPoints(spawns, 1, n[1], true);
    g.position2 = spawnPoints(spawns, 2, n[2], false);  // the school's start marks show when used
    g.position3 = spawnPoints(spawns, 3, n[3], true);
    g.enviromet = children(s.createRoot("Environments"), "env", 5, false);
    GameObject& boards = s.createRoot("Boarding");
    g.boarding_button = children(boards, "board", 2, false);
    g.un_boarding_button = children(boards, "unboard", 2, false);
    g.cameragameplay = s.createRoot("cameragameplay");
    g.cameragameplay->setActive(false);
    GameObject& rig = s.createRoot("RCCCamera");
    rig.addComponent<VehicleCamera>();
    g.rcccamera = rig;
}

// Fills the fields of both scripts, since some canvas objects belong to both. The panels with
// typed texts stay inactive until a test shows them, which leaves time to set up their scripts
// first.
void buildCanvas(Scene& s, GameplayScript& g, destroyme& m) {
    GameObject& canvas = s.createRoot("Canvas");
    GameObject& controls = child(canvas, "rcccanvas");
    g.rcccanvas = controls;
    m.controlbutton = child(controls, "controlbutton");
    m.xspeed = child(canvas, "xspeed", false);
    m.gearbox = child(canvas, "gearbox", true);
    m.life = children(canvas, "life", 3, false);
    m.startuptext = child(canvas, "startuptext", false);
    m.pause = child(canvas, "pause", false);
    m.map = child(canvas, "map");
    m.MusicPannel = child(canvas, "MusicPannel");
    g.gameplaypanels = {child(canvas, "complete"), child(canvas, "failed")};
    // Both scripts get this one panel with its bar and percentage label, so progress written
    // through either of them appears in the same objects.
    GameObject& loading = child(canvas, "loading", false);
    g.loadingpanel = loading;
    m.loadingpanel = loading;
    // The bar starts at 37, at neither end of its range, so a reset to 0 and a fill to 100 both
    // show up as a change.
    Slider& bar = child(loading, "slider").addComponent<Slider>(0.0f, 100.0f, 37.0f);
    Text& percent = label(loading, "percentage_txt");
    g.slider = bar;
    m.slider = bar;
    g.percentage_txt = percent;
    m.percentage_txt = percent;

    GameObject& objective = child(canvas, "objective", false);
    auto& d = objective.addComponent<DisplayText>();
    d.textObject = label(objective, "text");
    // A quarter of a second is 15 frames at 60 frames per second. The text tests count their steps
    // in multiples of 15 and depend on this value.
    d.letterDelay = 0.25f;
    // Only three texts for the ten route levels: level 5 has none, and a test uses it to reach the
    // index error.
    d.TEXTTOSHOWMODE1 = {"Route 0", "Route 1", "Route 2"};
    d.TEXTTOSHOWMODE2 = {"Park 0", "Park 1", "Park in bay 2"};
    d.TEXTTOSHOWMODE3 = {"School 0"};
    d.TEXTTOSHOWMODE4 = {"Race 0"};
    // The text typed in mode 4, which takes nothing from the four lists.
    d.displayString = "Free";

    GameObject& panel = child(canvas, "Instruction", false);
    m.Instruction = panel;
    auto& ins = panel.addComponent<instruction>();
    ins.instructiontext = label(panel, "instructiontext");
    ins.letterDelay = 0.25f;
    ins.text = {"Go", "Stop at the sign", "Wash"};
}

void buildBuses(Scene& s, GameplayScript& g, destroyme& m) {
    auto paint = std::make_shared<Material>("paint01");
    // The shine values must be set before the loop below copies the paint, because a copy takes
    // the values the material has at that moment.
    paint->setFloat("_Metallic", 0.2f);
    paint->setFloat("_Glossiness", 0.3f);
    GameObject& buses = s.createRoot("Buses");
    buses.setActive(false);
    g.bus = buses;
    m.busparent = buses;
    for (int i = 0; i < LevelFixture::kBuses; ++i) {
        // Buses 0 and 1 share their paint, the others have their own.
        GameObject& b = bus(buses, i, i < 2 ? paint : std::make_shared<Material>(*paint));
        // Both lists grow together, so busbodypart[i] is the body of bus[i] and one bus index
        // serves for both.
        m.bus.emplace_back(b);
        m.busbodypart.emplace_back(b.findChild("body"));
    }
    // A copy in the scene dressing drawn with the same paint asset as bus 0.
    s.createRoot("showroombus").addComponent<MeshRenderer>(MeshBuilder::makeBox(), paint);
    m.roughtexture = std::make_shared<Texture>("dirt", 2, 2);
}

// The music and horn sources hang under the manager's own object, apart from the three sources of
// the SoundManager. Each of the first four clip lists for horns has kHorns entries, with names
// that tell the bus as well as the horn.
void buildManager(Scene& s, destroyme& m) {
    GameObject& o = m.gameObject();
    m.Music_Source = child(o, "Music_Source").addComponent<AudioSource>();
    m.hornAudiosource = child(o, "hornAudiosource").addComponent<AudioSource>();
    m.MusicSound = clips(LevelFixture::kTracks, "track");
    m.bus1horn = clips(LevelFixture::kHorns, "bus1horn");
    m.bus2horn = clips(LevelFixture::kHorns, "bus2horn");
    m.bus3horn = clips(LevelFixture::kHorns, "bus3horn");
    m.bus4horn = clips(LevelFixture::kHorns, "bus4horn");
    m.MusicOpen = false;
    m.fading = s.createRoot("fading");
}

// Neighbouring zones in a row are 40 units apart and 6 wide. That leaves 34 units between them,
// more than the 10 unit length of a bus's box, so a bus cannot touch two at once.
void buildZones(Scene& s) {
    GameObject& sets = s.createRoot("Traffic");
    Objects traffics = children(sets, "traffic", 3, true);
    int i = 0;
    for (const char* tag : {"A", "B", "C", "D"}) {
        GameObject& z = zone(s, std::string("zone") + tag, tag, {-50.0f, 0.0f, 40.0f * i++});
        // The four zones hold lists of the same three traffic objects, so what one zone switches
        // is seen through the others as well.
        z.addComponent<traffic>().traffics = traffics;
    }
    zone(s, "Complete", "Complete", {50.0f, 0.0f, 0.0f});
    zone(s, "Failed", "Failed", {50.0f, 0.0f, 40.0f});
    zone(s, "coin", "coin", {50.0f, 0.0f, 80.0f});
    for (const char* name : {"bus1(Clone)", "buslivegarage", "pakindoborder"}) s.createRoot(name);
}

}  // namespace

// The two managers that outlive the scene, as the splash makes them, with short clips.
void LevelFixture::buildManagers(Scene& s) {
    GameObject& o = s.createRoot("SoundManager");
    auto& music = o.createChild("musicSource").addComponent<AudioSource>();
    auto& sfx = o.createChild("sfxSource").addComponent<AudioSource>();
    auto& result = o.createChild("levelFail_CompleteSource").addComponent<AudioSource>();
    auto& m = o.addComponent<SoundManager>();
    // These are plain pointers to components on child objects, so the children have to stay in
    // place for as long as the SoundManager plays through them.
    m.musicSource = &music;
    m.sfxSource = &sfx;
    m.levelFail_CompleteSource = &result;
    m.gamePlaySound = clip("gameplay");
    m.loading = clip("loading");
    m.buttonClick = clip("click");
    m.levelFailed = clip("failed");
    m.levelComplete = clip("complete");
    m.ending = clip("ending");
    // The route, parking and school lists are as long as their entries in kLevels, 10, 3 and 6, so
    // each level of those modes has its own clip.
    m.objectivesoundmode1 = clips(10, "route");
    m.secondobjectivesoundmode1 = clips(10, "routeinstruction");
    m.parkingobjective = clips(3, "parking");
    m.schooldrivingobjective = clips(6, "school");
    m.parkingindiction = clips(4, "warning");
    GameObject& ads = s.createRoot("AdsManager");
    GameObject& keep = s.createRoot("AdsPersistent");
    keep.setActive(false);
    auto& manager = ads.addComponent<AdsManager>();
    manager.persistentObject = &keep;
    manager.ShowTestAds = true;
}

// The two scripts have to exist before the helpers run, because the helpers write into their
// fields by reference.
void LevelFixture::build(Scene& s) {
    buildManagers(s);
    auto& g = s.createRoot("Director").addComponent<GameplayScript>();
    auto& m = s.createRoot("Manager").addComponent<destroyme>();
    buildDirector(s, g);
    buildCanvas(s, g, m);
    buildBuses(s, g, m);
    buildManager(s, m);
    buildZones(s);
}

void LevelFixture::SetUp() {
    auto backend = std::make_unique<RecordingAudio>();
    // The pointer is taken before the move below empties the unique_ptr. The AudioSystem owns the
    // recorder from then on, so audio is valid only while that system lives.
    audio = backend.get();
    engine->addSystem(std::make_unique<AudioSystem>(*engine, std::move(backend)));
    engine->addSystem(std::make_unique<InputSystem>());
    engine->addSystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>()));
    engine->addSystem(std::make_unique<UiSystem>(*engine));
    engine->registerScene(1, "menu", [](Scene& s) { s.createRoot("menu"); });
    engine->registerScene(2, "gameplay", build);
}

// The prefs are written before the load, so the scene's scripts find the choices when they start.
void LevelFixture::startLevel(int mode, int level, int bus) {
    prefs.setInt(SaveKeys::kMode, mode);
    // Other modes have no level key of their own, so for them the level argument is dropped and
    // only the mode and the bus are saved.
    if (mode >= 0 && mode < SaveKeys::kModeCount)
        prefs.setInt(SaveKeys::selectedLevel(mode), level);
    prefs.setInt(SaveKeys::kCurrentBus, bus);
    engine->loadSceneAsync(2);
    step();
}

// Inactive objects are found too, which the tests need to reach a hidden panel and switch it on. A
// wrong path throws with the path in the message instead of handing back a null.
GameObject& LevelFixture::object(const std::string& path) {
    GameObject* o = engine->findPath(path, true);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
}

std::string LevelFixture::text(const std::string& path) {
    const Text* t = object(path).getComponent<Text>();
    if (!t) throw std::runtime_error("no text at " + path);
    return t->text();
}

// Reads each object's own flag, unlike active(), which also counts the parents. Buses under their
// inactive parent can therefore still be told apart.
std::vector<bool> LevelFixture::activeSelf(const GameplayScript::Objects& objects) const {
    std::vector<bool> out;
    for (const auto& o : objects) out.push_back(o->activeSelf());
    return out;
}

// Does not check the index: bus must be from 0 to kBuses - 1. The renderer is there because bus()
// puts one on each body.
const Material& LevelFixture::drawnBody(int bus) {
    return *dm().busbodypart[bus]->getComponent<MeshRenderer>()->drawnMaterial(0);
}

// Keeps the names alone, in the order the service lists them, so a test can compare the whole list
// at once.
std::vector<std::string> LevelFixture::events() const {
    std::vector<std::string> out;
    for (const auto& e : engine->service<Analytics>().events()) out.push_back(e.name);
    return out;
}

}  // namespace bl::test
