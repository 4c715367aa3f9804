#pragma once

#include <string>

#include "tests/level/LevelFixture.h"

namespace bl {
class Collider;
}  // namespace bl

namespace bl::test {

// The hand-built gameplay scene with a parking course ("ParkingLevel": gate, gate arm, four
// barriers, the spot), three parking course roots under `parkinglevelenable`, a school course of
// twelve checkpoints ("schooldriving(Clone)"), a back-to-spot course ("schooldriving") and the
// school start-up. Frames run at the rate the test picks.
class CourseFixture : public LevelFixture {
  public:
    static constexpr int kBarriers = 4, kCheckpoints = 12, kCourses = 3;

  protected:
    void SetUp() override;
    static void buildCourses(Scene& scene);

    void setFps(int fps) { fps_ = fps; }
    // Frames at the chosen rate, and how many of them make `seconds`.
    void frames(int count);
    int framesIn(double seconds) const;
    // The player bus's collider reaches the zone at that path, as physics reports it.
    void enter(const std::string& zone);
    void enterWith(const std::string& zone, Collider& other);

    GameObject& playerBus() { return *dm().bus[0]; }
    GameObject& busChild(const char* name);
    bool frozen();
    bool drivable();
    long eventCount(const char* name) const;
    bool present(const char* name) const;

  private:
    int fps_ = 60;
};

}  // namespace bl::test
