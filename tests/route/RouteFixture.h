#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/level/LevelFixture.h"

namespace bl {
class Animator;
class Rigidbody;
class VehicleController;
}  // namespace bl

namespace bl::test {

// The level fixture's gameplay scene with what the stops use: on every bus the stop children
// (cameras, passengers, confetti, greeters, service characters, the door under the first child,
// dirt and foam bodies), animators on the buses and their parent, one stop zone per stop tag
// ("stop <tag>", with its marker and ground marking), the greeting houses' doors and six race
// levels. The ending sound is a clip of its own.
class RouteFixture : public LevelFixture {
  public:
    static constexpr int kRaceLevels = 6;  // 0 to 4 have stops, 5 has none

    // The children the stops show and hide (seated passengers, wash camera when missing), on a
    // bus whose first child gets the door; the dirt and foam bodies when it has "mudd" and
    // "bubble".
    static void addStopChildren(GameObject& bus);

  protected:
    void SetUp() override;
    static void build(Scene& scene);

    // Saves the level and runs past the intro, so the controls are up and the bus drives.
    void playLevel(int mode, int level);
    GameObject& bus() { return dm().currentBusObject(); }
    GameObject& busChild(const std::string& name);
    GameObject& stop(const std::string& tag) { return object("stop " + tag); }
    Rigidbody& body();
    VehicleController& controller();
    Animator& door();
    // Puts `what` in the middle of the stop zone; the entry is reported in the next frame.
    void moveInto(GameObject& what, const std::string& tag);
    // Frames of 1/fps seconds.
    void frames(int count, int fps = 60);
    bool completed() { return gps().gameplaypanels[0]->activeSelf(); }
    long endingSounds() const;
    // A check at a time from the entry.
    struct Mark {
        double at;
        std::function<void()> check;
    };
    // From the entry frame, runs to each mark's frame in turn (marks in time order) and checks.
    void timeline(const std::vector<Mark>& marks, int fps = 60);
    // Moves the bus into the stop and runs frames until the stop has started (the zone's tag
    // changed); false when it did not start within a second.
    bool arrive(const std::string& tag, int fps = 60);
};

}  // namespace bl::test
