/*
 * Builds the parking and school courses on top of the base level scene and gives tests the means
 * to drive them. A test picks a frame rate, starts a level, reports a trigger entry straight to
 * the engine and then steps frames to the moment it wants to check. The remaining helpers read the
 * bus, the recorded events and the scene.
 */
#include "tests/route/CourseFixture.h"

#include <cmath>
#include <stdexcept>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"
#include "route/mode3levelenabling.h"
#include "route/mode3trigger.h"
#include "route/parkinglevelenable.h"
#include "route/parkingtrigger.h"

namespace bl::test {

namespace {

// A trigger box far from the spawn points, slot by slot 40 m apart, with its painted look.
template <class Script>
Script& zone(GameObject& parent, const std::string& name, const std::string& tag, int slot) {
    // Slot n lies at x = -300 - 40n, so slot 5 is at -500. The 30 degree heading lets tests tell a
    // copied rotation from no rotation. The script goes on last, when collider, renderer and child
    // are in place.
    GameObject& z = parent.createChild(name);
    z.setTag(tag);
    z.transform().setPositionAndRotation({-300.0f - 40.0f * slot, 0.0f, -300.0f},
                                         Transform::fromEuler({0.0f, 30.0f, 0.0f}));
    z.addComponent<BoxCollider>(glm::vec3(6.0f)).setTrigger(true);
    z.addComponent<MeshRenderer>(MeshBuilder::makeBox(), std::make_shared<Material>("zone"));
    z.createChild("plane colou f");
    return z.addComponent<Script>();
}

void buildParking(Scene& s) {
    GameObject& course = s.createRoot("ParkingLevel");
    GameObject& arm = course.createChild("gatearm");
    // The animator starts disabled so that a test can see the gate script switch it on.
    arm.addComponent<Animator>().setEnabled(false);
    zone<parkingtrigger>(course, "gate", "opengate", 0).barrier = arm;
    for (int i = 0; i < CourseFixture::kBarriers; ++i)
        zone<parkingtrigger>(course, "barrier" + std::to_string(i), "barrier", 1 + i);
    // The gate has slot 0, the barriers 1 to 4 and the spot 5; the school zones begin at 10, clear
    // of these.
    zone<parkingtrigger>(course, "spot", "Complete", 1 + CourseFixture::kBarriers);
    GameObject& courses = s.createRoot("ParkingCourses");
    auto& enable = courses.addComponent<parkinglevelenable>();
    for (int i = 0; i < CourseFixture::kCourses; ++i)
        enable.level.emplace_back(courses.createChild("course" + std::to_string(i)));
}

void buildSchool(Scene& s) {
    GameObject& lesson = s.createRoot("schooldriving(Clone)");
    for (int i = 0; i < CourseFixture::kCheckpoints; ++i)
        zone<mode3trigger>(lesson, "w" + std::to_string(i), "w", 10 + i);
    zone<mode3trigger>(s.createRoot("schooldriving"), "back", "BackToSpot",
                       10 + CourseFixture::kCheckpoints);
    s.createRoot("SchoolStart").addComponent<mode3levelenabling>();
}

}  // namespace

void CourseFixture::buildCourses(Scene& s) {
    // The base scene has to exist first, because "fading" is looked up in it.
    build(s);
    s.findRoot("fading")->setActive(false);  // shown only during a barrier hit
    buildParking(s);
    buildSchool(s);
}

void CourseFixture::SetUp() {
    LevelFixture::SetUp();
    engine->registerScene(2, "gameplay", buildCourses);
    // The child makes the effect more than an empty object; its copies are found by the name
    // "Cam(Clone)".
    engine->registerPrefab("Cam", [](GameObject& root) { root.createChild("sparks"); });
}

void CourseFixture::frames(int count) {
    for (int i = 0; i < count; ++i) engine->frame(1.0 / fps_);
}

int CourseFixture::framesIn(double seconds) const {
    // Rounds to the nearest frame, so a product just under a whole number doesn't lose one: 0.5 s
    // is 30 frames at 60 fps and 15 at 30.
    return static_cast<int>(std::lround(seconds * fps_));
}

void CourseFixture::enter(const std::string& zone) {
    enterWith(zone, *busChild("Chassis").getComponent<BoxCollider>());
}

void CourseFixture::enterWith(const std::string& zone, Collider& other) {
    // No overlap is needed, so the bus can enter a zone from wherever it stands.
    engine->deliverTriggerEnter(object(zone), other);
}

GameObject& CourseFixture::busChild(const char* name) {
    // Throwing names the absent child in the test output, where a null dereference would end the
    // whole run.
    GameObject* c = playerBus().findChild(name);
    if (!c) throw std::runtime_error(std::string("the bus has no ") + name);
    return *c;
}

bool CourseFixture::frozen() {
    return playerBus().getComponent<Rigidbody>()->isKinematic();
}

bool CourseFixture::drivable() {
    return playerBus().getComponent<VehicleController>()->canControl;
}

long CourseFixture::eventCount(const char* name) const {
    long n = 0;
    for (const std::string& e : events()) n += e == name;
    return n;
}

bool CourseFixture::present(const char* name) const {
    return engine->find(name) != nullptr;
}

}  // namespace bl::test
