/*
 * Builds the gameplay scene in which the stops can run without the game's assets, and moves the
 * bus and the clock for the tests. The scene grows in layers: the level fixture's build comes
 * first, then the stop children on the buses, the zones, the instructions and the race levels,
 * which all attach to objects that build made. Playing a level brings this scene up, arrive ends
 * on the frame in which a stop starts, and timeline counts on from there. The accessors look up
 * the current bus on every call, so they stay right when a test plays another level.
 */
#include "tests/route/RouteFixture.h"

#include <cmath>

#include "level/instruction.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"
#include "route/level1trigger.h"
#include "scenes/levels/ZoneKinds.h"

namespace bl::test {

namespace {

// Inactive unless asked otherwise, so a child found active in a test was switched on by a stop.
GameObject& child(GameObject& parent, const std::string& name, bool active = false) {
    GameObject& g = parent.createChild(name);
    g.setActive(active);
    return g;
}

// Disabled from the start for the same reason: an enabled animator later is the stop's doing.
Animator& animator(GameObject& o) {
    auto& a = o.addComponent<Animator>();
    a.setEnabled(false);
    return a;
}

// A dirt or foam body: a small box inside the bus, solid so it moves with the bus's body.
GameObject& washBody(GameObject& parent, const std::string& name, const char* tag) {
    GameObject& g = child(parent, name, true);
    g.setTag(tag);
    g.addComponent<BoxCollider>(glm::vec3(0.5f), glm::vec3(0.0f, 1.0f, 0.0f));
    return g;
}

GameObject& stopZone(Scene& s, std::string_view tag, const glm::vec3& at) {
    GameObject& z = s.createRoot("stop " + std::string(tag));
    z.setTag(std::string(tag));
    // Each stop faces its own way, so a snap is told from a bus that merely stands there.
    z.transform().setPositionAndRotation(at, Transform::fromEuler({0.0f, 20.0f + at.x, 0.0f}));
    // As a trigger the box reports the bus without blocking it, which matters because moveInto
    // places the bus at its centre.
    z.addComponent<BoxCollider>(glm::vec3(6.0f)).setTrigger(true);
    z.addComponent<MeshRenderer>(MeshBuilder::makeBox(), std::make_shared<Material>("marker"));
    child(z, "plane colou f", true);
    return z;
}

void stopZones(Scene& s) {
    float x = 0.0f;
    // The tags come from the same table the game uses, so a tag added there gets a zone here as
    // well.
    for (std::string_view tag : ZoneKinds::stopTags()) {
        GameObject& z = stopZone(s, tag, {x, 0.0f, -300.0f});
        auto& t = z.addComponent<level1trigger>();
        // The first stop lies at x 0 and is turned 20 degrees, the next at x 40 and 60 degrees. No
        // yaw in this series is a multiple of 360, so none of them looks like an unturned bus.
        x += 40.0f;
        if (tag != "door" && tag != "door1") continue;
        GameObject& house = s.createRoot("house " + std::string(tag));
        animator(house);
        t.door = house;
    }
}

void raceLevels(GameplayScript& g) {
    // The parents are taken from the first entries, so both lists must hold at least one level
    // already.
    GameObject& levels = *g.fourthmodelevel.front()->parent();
    GameObject& spawns = *g.position3.front()->parent();
    for (int i = static_cast<int>(g.fourthmodelevel.size()); i < RouteFixture::kRaceLevels; ++i) {
        g.fourthmodelevel.emplace_back(child(levels, "race" + std::to_string(i), true));
        GameObject& spawn = child(spawns, "mode3_" + std::to_string(i), true);
        // The spawns lie at z 300 and the stop zones at z -300, so a bus does not start inside a
        // stop.
        spawn.transform().setPosition({10.0f * i, 1.0f, 300.0f});
        g.position3.emplace_back(spawn);
    }
}

}  // namespace

void RouteFixture::addStopChildren(GameObject& bus) {
    for (const char* name : {"pickdropCamera", "Pick", "Pick1", "Pick2", "Drop", "Confetti",
                             "dooranim", "cometoshake", "gobackaftershake", "cometoshake1",
                             "gobackaftershake1", "Camerahawa", "Camerapetrol", "petrolboy"})
        child(bus, name);
    // The level fixture may have given a bus these already; a second child of the same name would
    // make the lookup by name ambiguous.
    for (const char* seated : {"PASSENGER", "PASSENGER1", "Camerawash"})
        if (!bus.findChild(seated)) child(bus, seated);
    animator(child(bus, "mechanic"));
    // The door sits under the bus's first child, as on the game's buses.
    Animator& door = animator(child(bus.child(0), "Door", true));
    door.addState("doorclose", std::make_shared<AnimationClip>("doorclose"));
    door.addState("dooropen", std::make_shared<AnimationClip>("dooropen"));
    animator(bus);
    // Buses without the wash parts end here, so anything the other stops need has to be added
    // above this line.
    if (!bus.findChild("mudd") || !bus.findChild("bubble")) return;
    washBody(*bus.findChild("mudd"), "mud", "mud");
    GameObject& foam = washBody(*bus.findChild("bubble"), "foam", "bubble");
    // The foam has a renderer, switched off, while the mud body gets none.
    foam.addComponent<MeshRenderer>(MeshBuilder::makeBox(), std::make_shared<Material>("foam"))
        .setEnabled(false);
}

void RouteFixture::build(Scene& s) {
    LevelFixture::build(s);
    auto& m = *s.findRoot("Manager")->getComponent<destroyme>();
    for (const auto& b : m.bus) addStopChildren(*b);
    animator(*m.busparent);
    // An instruction for every route level.
    auto& ins = *m.Instruction->getComponent<instruction>();
    // Tops the list up to the number of levels in mode 0 and keeps the texts that are already
    // there.
    for (int i = static_cast<int>(ins.text.size()); i < kLevels[0]; ++i)
        ins.text.push_back("Instruction " + std::to_string(i));
    stopZones(s);
    // The level tests' finish zones lie on a route spawn point; the stops need them elsewhere.
    float z = 0.0f;
    // Moves them to x 500 at z 40, 80 and 120, well clear of the stops and of each other.
    for (const char* name : {"Complete", "Failed", "coin"})
        s.findRoot(name)->transform().setPosition({500.0f, 0.0f, z += 40.0f});
    raceLevels(*s.findRoot("Director")->getComponent<GameplayScript>());
    // A silent clip that nothing else shares, so endingSounds counts plays of the ending alone.
    s.findRoot("SoundManager")->getComponent<SoundManager>()->ending =
        AudioClip::create("ending", 8000, std::vector<float>(800, 0.0f));
}

void RouteFixture::SetUp() {
    LevelFixture::SetUp();
    engine->registerScene(2, "gameplay", build);
}

void RouteFixture::playLevel(int mode, int level) {
    startLevel(mode, level);
    // The extra half second carries the test past the last step of the intro instead of stopping
    // on it.
    runSeconds(destroyme::kIntroSeconds + 0.5);
}

GameObject& RouteFixture::busChild(const std::string& name) {
    GameObject* c = bus().findChild(name);
    if (!c) throw std::runtime_error("no bus child " + name);
    return *c;
}

Rigidbody& RouteFixture::body() {
    return *bus().getComponent<Rigidbody>();
}

VehicleController& RouteFixture::controller() {
    return *bus().getComponent<VehicleController>();
}

Animator& RouteFixture::door() {
    return *bus().child(0).findChild("Door")->getComponent<Animator>();
}

void RouteFixture::moveInto(GameObject& what, const std::string& tag) {
    // Sets the position and leaves the rotation, so a bus that later matches the zone's heading
    // was turned by the stop.
    what.transform().setPosition(stop(tag).transform().position());
}

void RouteFixture::frames(int count, int fps) {
    for (int i = 0; i < count; ++i) engine->frame(1.0 / fps);
}

long RouteFixture::endingSounds() const {
    return audio->count(SoundManager::_SoundManager->ending);
}

void RouteFixture::timeline(const std::vector<Mark>& marks, int fps) {
    long done = 0;
    for (const Mark& m : marks) {
        // Each mark is rounded from the entry and not from the mark before it, so rounding errors
        // do not add up. After a mark at 2.6 s (frame 156), one at 5.6 s (frame 336) runs 180
        // frames.
        const long frame = std::lround(m.at * fps);
        frames(static_cast<int>(frame - done), fps);
        done = frame;
        SCOPED_TRACE(testing::Message() << "at " << m.at << " s");
        m.check();
    }
}

bool RouteFixture::arrive(const std::string& tag, int fps) {
    GameObject& zone = stop(tag);
    moveInto(bus(), tag);
    // Checks after every single frame, so that the return falls on the entry frame itself; a
    // larger step would shift all later marks.
    for (int i = 0; i < fps; ++i) {
        frames(1, fps);
        if (!zone.compareTag(tag)) return true;
    }
    return false;
}

}  // namespace bl::test
