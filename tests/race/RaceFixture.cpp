/*
 * Builds a small race world in code and gives tests the means to start it and reach into it. SetUp
 * installs the engine systems and registers the scenes; startRace then writes the selection to the
 * preferences and requests a load, during which the engine calls build. That fills the
 * controller's public fields with the levels, buses and canvas objects made here, so tests and
 * controller look at the same objects. Names, tags and positions are a contract: tests find
 * objects by path, and zoneAt and teleport rely on the heights used while building.
 */
#include "tests/race/RaceFixture.h"

#include <stdexcept>

#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/BusRaycastVehicle.h"
#include "platform/vehicle/DrivingPedal.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelRaycaster.h"
#include "race/textwrite.h"
#include "shell/SaveKeys.h"
#include "shell/SceneTable.h"
#include "tests/level/LevelFixture.h"

namespace bl::test {

namespace {

using Objects = gearshiftgameplay::Objects;

GameObject& child(GameObject& parent, const std::string& name, bool active = true) {
    GameObject& g = parent.createChild(name);
    g.setActive(active);
    return g;
}

// Names run from prefix0 upwards, so an entry's index and the number in its path agree.
Objects children(GameObject& parent, const std::string& prefix, int count, bool active) {
    Objects out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(child(parent, prefix + std::to_string(i), active));
    return out;
}

Text& label(GameObject& parent, const std::string& name) {
    return child(parent, name).addComponent<Text>();
}

// Level `i` runs along +z from z = 0, its lane at x = 100 i.
glm::vec3 onTrack(int level, float z, float x = 0.0f) {
    // For example, level 2 at z = 60 with x = 6 gives (206, 0, 60).
    return {100.0f * level + x, 0.0f, z};
}

// One marker per level, indexed by level and raised 1 m above the ground, the same height teleport
// uses.
Objects markers(GameObject& parent, const std::string& prefix, float z, float x) {
    Objects out = children(parent, prefix, RaceFixture::kLevels, true);
    for (int i = 0; i < RaceFixture::kLevels; ++i)
        out[i]->transform().setPosition(onTrack(i, z, x) + glm::vec3(0.0f, 1.0f, 0.0f));
    return out;
}

// Made inactive, so that a bus seen active in a test was turned on by the race. The chassis box is
// 3 m high and centred 1.5 m up, which puts its underside at the bus's origin. It sits on a child,
// while the body, controller and `levelcomplete` are on the racer itself.
GameObject& racer(GameObject& parent, const std::string& name, const char* tag, bool player) {
    GameObject& b = child(parent, name, false);
    b.setTag(tag);
    b.addComponent<Rigidbody>(8000.0f);
    child(b, "Chassis")
        .addComponent<BoxCollider>(glm::vec3(2.5f, 3.0f, 10.0f), glm::vec3(0.0f, 1.5f, 0.0f));
    b.addComponent<VehicleController>().playerVehicle = player;
    b.addComponent<levelcomplete>();
    return b;
}

// The name doubles as the tag. The box reaches 4 m to either side of the lane, so a rival standing
// 6 m over, 1.25 m from its middle to its side, stays clear of the zones unless a test moves it
// in.
void zone(GameObject& level, const std::string& name, const glm::vec3& at) {
    GameObject& z = child(level, name);
    z.setTag(name);
    z.transform().setPosition(at + glm::vec3(0.0f, 1.5f, 0.0f));
    z.addComponent<BoxCollider>(glm::vec3(8.0f, 4.0f, 4.0f)).setTrigger(true);
}

void buildLevels(Scene& s, gearshiftgameplay& g) {
    GameObject& levels = s.createRoot("Levels");
    g.level = children(levels, "level", RaceFixture::kLevels, false);
    // The zones lie 40 m apart from z = 60 on, so a bus put 20 m behind one, as the pass-through
    // tests do, is outside every other.
    for (int i = 0; i < RaceFixture::kLevels; ++i) {
        GameObject& l = *g.level[i];
        zone(l, "C", onTrack(i, 60.0f));
        zone(l, "A", onTrack(i, 100.0f));
        zone(l, "Car", onTrack(i, 140.0f));
        child(*l.findChild("Car"), "warning", false);
        zone(l, "Complete", onTrack(i, RaceFixture::kTrackLength));
    }
    GameObject& m = s.createRoot("Markers");
    g.PlayerStartposition = markers(m, "player", 0.0f, 0.0f);
    // The opponent starts beside the player, 6 m over on the same level's strip.
    g.EnemyStartPosition = markers(m, "enemy", 0.0f, 6.0f);
    g.PlayerEndPosition = markers(m, "end", RaceFixture::kTrackLength, 0.0f);
    g.waypointsContainer = children(m, "path", RaceFixture::kLevels, true);
    GameObject& scenery = s.createRoot("Scenery");
    g.enviro = children(scenery, "enviro", 2, false);
    g.eifkle = child(scenery, "eifkle", false);
    g.pissa = child(scenery, "pissa", false);
    g.masjis = child(scenery, "masjis", false);
    g.minar = child(scenery, "minar", false);
    g.cineitems = children(s.createRoot("Cinematic"), "cine", 2, false);
    g.CONFETTIPARTICLE =
        children(s.createRoot("Confetti"), "confetti", RaceFixture::kLevels, false);
    GameObject& ground = s.createRoot("Ground");
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    // One metre thick and centred at y = -0.5, so the surface is at y = 0, where onTrack puts its
    // points. It reaches 1000 m each way from the origin, and a track has to stay inside that.
    ground.addComponent<BoxCollider>(glm::vec3(2000.0f, 1.0f, 2000.0f));
}

void buildBuses(Scene& s, gearshiftgameplay& g) {
    GameObject& buses = s.createRoot("Buses");
    g.bus = {racer(buses, "bus0", "Player", true), racer(buses, "bus1", "Player", true)};
    GameObject& rivals = s.createRoot("Rivals");
    for (int i = 0; i < RaceFixture::kOpponents; ++i)
        g.busoponent.emplace_back(racer(rivals, "rival" + std::to_string(i), "Finish", false));
    GameObject& effects = s.createRoot("SpeedEffects");
    for (int i = 0; i < 2; ++i) {
        ParticleSystem::Settings quiet;
        // The effects must be silent until something plays them; otherwise the checks that nothing
        // is emitting would fail as soon as the race starts.
        quiet.playOnActivate = false;
        g.speedparticle.emplace_back(
            child(effects, "speed" + std::to_string(i)).addComponent<ParticleSystem>(quiet));
    }
}

std::vector<Ref<Image>> pictures(GameObject& parent, const std::string& prefix) {
    std::vector<Ref<Image>> out;
    for (int i = 0; i < RaceFixture::kLevels; ++i)
        out.emplace_back(child(parent, prefix + std::to_string(i)).addComponent<Image>());
    return out;
}

void buildCanvas(Scene& s, gearshiftgameplay& g) {
    GameObject& c = s.createRoot("Canvas");
    g.pause = child(c, "pause", false);
    g.completepanel = child(c, "complete", false);
    g.failpanel = child(c, "fail", false);
    g.adspanel = child(c, "ads", false);
    // Controls, cutscene button and camera start active on purpose: tests expect them off after
    // the start, which then proves that the race turned them off.
    g.controlbutton = child(c, "controls");
    g.cutscenebutton = child(c, "cutscene");
    GameObject& pedal = child(c, "RACEBUTTON");
    pedal.addComponent<DrivingPedal>(DrivingButton::Gas);
    g.RACEBUTTON = pedal;
    g.startdestinationimage = pictures(c, "start");
    g.enddestinationimage = pictures(c, "end");
    GameObject& bars = child(c, "progress", false);
    g.parentprogress = bars;
    // The bars show the share of the track covered, from 0 to 1: a bus at half of kTrackLength
    // reads 0.5.
    g.sliderA = child(bars, "A").addComponent<Slider>(0.0f, 1.0f, 0.0f);
    g.sliderB = child(bars, "B").addComponent<Slider>(0.0f, 1.0f, 0.0f);
    g.displayText = label(c, "displayText");
    g.displayText1 = label(c, "displayText1");
    Text& objective = label(c, "objectivetext1");
    auto& typer = objective.gameObject().addComponent<textwrite>();
    typer.textObject = objective;
    typer.letterDelay = 0.1f;
    // Off until the objective is due, because typing has to begin with its first letter at that
    // moment.
    typer.setEnabled(false);
    g.objectivetext1 = objective;
    g.objectivetext2 = label(c, "objectivetext2");
    // Indexed by level, so a further level needs a further line here.
    g.objectivetext = {"Beat the red bus", "Win by the river", "Last lap"};
    GameObject& loading = child(c, "loading", false);
    g.loadingpanel = loading;
    g.slider = child(loading, "slider").addComponent<Slider>(0.0f, 100.0f, 37.0f);
    g.percentage_txt = label(loading, "percentage_txt");
    GameObject& cam = s.createRoot("camera");
    cam.addComponent<VehicleCamera>();
    g.camera = cam;
}

}  // namespace

void RaceFixture::build(Scene& s) {
    LevelFixture::buildManagers(s);
    // The controller is added before its fields are filled, so whatever it does at the moment of
    // being added sees them empty.
    auto& g = s.createRoot("Race").addComponent<gearshiftgameplay>();
    buildLevels(s, g);
    buildBuses(s, g);
    buildCanvas(s, g);
}

void RaceFixture::SetUp() {
    auto backend = std::make_unique<RecordingAudio>();
    // Taken before the move: the audio system owns the backend from then on, and `audio` is valid
    // only as long as that system lives.
    audio = backend.get();
    engine->addSystem(std::make_unique<AudioSystem>(*engine, std::move(backend)));
    engine->addSystem(std::make_unique<InputSystem>());
    engine->addSystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>()));
    engine->addSystem(std::make_unique<UiSystem>(*engine));
    // A single empty object is enough here, since tests only check that the menu became the active
    // scene.
    engine->registerScene(SceneTable::kMainMenu, "menu", [](Scene& s) { s.createRoot("menu"); });
    engine->registerScene(SceneTable::kRace, "race", build);
}

void RaceFixture::startRace(int level, int bus) {
    // The preferences come first because the race reads its level and bus from them while setting
    // up. The step then carries out the load and runs the race's first frame. A repeated call
    // builds a new scene, so references to objects of the earlier race have to be fetched again.
    prefs.setInt(SaveKeys::kMode, SaveKeys::kRaceMode);
    prefs.setInt(SaveKeys::selectedLevel(SaveKeys::kRaceMode), level);
    prefs.setInt(SaveKeys::kCurrentBus, bus);
    engine->loadSceneAsync(SceneTable::kRace);
    step();
}

GameObject& RaceFixture::object(const std::string& path) {
    // With `true` the search also finds inactive objects, which tests need for a checkpoint
    // already taken or a closed panel.
    GameObject* o = engine->findPath(path, true);
    // Throwing names the bad path in the test's failure, where a null reference would just crash.
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
}

std::string RaceFixture::text(const std::string& path) {
    const Text* t = object(path).getComponent<Text>();
    if (!t) throw std::runtime_error("no text at " + path);
    return t->text();
}

void RaceFixture::teleport(GameObject& racer, const glm::vec3& at) {
    // Only the position is set; a caller that wants the bus at rest clears its velocity itself.
    racer.transform().setPosition(at + glm::vec3(0.0f, 1.0f, 0.0f));
}

glm::vec3 RaceFixture::zoneAt(const std::string& name, int level) {
    // Takes off the 1.5 m that zone() added, giving the point on the ground. The two numbers must
    // change together, or teleport's own 1 m would start from the wrong height.
    return object("Levels/level" + std::to_string(level) + "/" + name).transform().position() -
           glm::vec3(0.0f, 1.5f, 0.0f);
}

}  // namespace bl::test
