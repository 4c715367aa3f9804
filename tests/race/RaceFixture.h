#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "race/gearshiftgameplay.h"
#include "race/levelcomplete.h"
#include "tests/level/RecordingAudio.h"
#include "tests/support/GameFixture.h"

namespace bl::test {

// A small race scene built by hand: the race manager with every field it uses, two player
// buses and three opponents on a flat ground, three race levels along +z with their markers,
// and one finish, checkpoint, boost and traffic car per level. Scene 1 is an empty menu.
class RaceFixture : public GameFixture {
  public:
    static constexpr int kLevels = 3;
    static constexpr int kOpponents = 3;
    static constexpr float kTrackLength = 200.0f;

  protected:
    void SetUp() override;
    // Saves the race mode, the level and the bus, loads the race scene and runs its first frame.
    void startRace(int level, int bus = 0);
    static void build(Scene& scene);

    gearshiftgameplay& race() { return *gearshiftgameplay::gsgp; }
    GameObject& object(const std::string& path);
    GameObject& player() { return race().playerBus(); }
    GameObject& rival() { return race().opponent(); }
    levelcomplete& zonesOf(GameObject& racer) { return *racer.getComponent<levelcomplete>(); }
    // Moves a racer to a place at once; the trigger zones see it on the next physics step.
    void teleport(GameObject& racer, const glm::vec3& at);
    // Where the zone of this level with that name stands.
    glm::vec3 zoneAt(const std::string& name, int level);
    std::string text(const std::string& path);

    RecordingAudio* audio = nullptr;
};

}  // namespace bl::test
