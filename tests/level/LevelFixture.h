#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level/GameplayScript.h"
#include "level/destroyme.h"
#include "shell/SaveKeys.h"
#include "shell/SoundManager.h"
#include "tests/level/RecordingAudio.h"
#include "tests/support/GameFixture.h"

namespace bl {
class Material;
class Text;
}  // namespace bl

namespace bl::test {

// A small gameplay scene built by hand: the director and the in-level manager with every field
// they use, five buses with their named children, level roots, spawn points, environments,
// panels, a loading bar, objective texts and a few zones. Scene 1 is an empty stand-in menu.
class LevelFixture : public GameFixture {
  public:
    static constexpr int kLevels[4] = {10, 3, 6, 2};  // route, parking, school, race
    static constexpr int kBuses = 5;
    static constexpr int kTracks = 5;
    static constexpr int kHorns = 3;
    static constexpr int kFrames7s = 420, kFrames12s = 720;  // at 60 frames per second

  protected:
    void SetUp() override;
    // Saves the mode, the level of that mode and the bus, loads scene 2 and runs its first frame.
    void startLevel(int mode, int level, int bus = 0);
    static void build(Scene& scene);

  public:
    // The sound and ad managers as the splash makes them, with short clips; other scenes'
    // fixtures build them the same way.
    static void buildManagers(Scene& scene);

  protected:
    GameplayScript& gps() { return *GameplayScript::gps; }
    destroyme& dm() { return *destroyme::dm; }
    SoundManager& sound() { return *SoundManager::_SoundManager; }
    GameObject& object(const std::string& path);
    bool active(const std::string& path) { return object(path).activeInHierarchy(); }
    std::string text(const std::string& path);
    std::vector<bool> activeSelf(const GameplayScript::Objects& objects) const;
    // The material the bus's body part draws with this frame.
    const Material& drawnBody(int bus);
    std::vector<std::string> events() const;

    RecordingAudio* audio = nullptr;
};

}  // namespace bl::test
