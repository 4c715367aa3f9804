#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

class AudioClip;
class AudioSource;
class MapProfile;  // the minimap package's map image and world bounds
class PrefStore;
class Slider;
class Text;
class Texture;
class VehicleController;

// The gameplay scene's in-level manager: puts the chosen bus on the level's spawn point, plays
// the start-up intro, serves the pause, music, horn and speed buttons, and holds the scene
// references the route events, the result flow and the minimap use through `dm`.
class destroyme : public Behaviour {
  public:
    using Objects = std::vector<Ref<GameObject>>;
    using Clip = std::shared_ptr<AudioClip>;
    using ClipList = std::vector<Clip>;

    // After the director (its `gps` must be set), before the minimap set-up that reads `dm`.
    static constexpr int kExecutionOrder = -100;
    static constexpr float kMaxSpeed = 110.0f;
    static constexpr int kLevelMusic = 3;
    static constexpr int kSilence = 10;  // the track number that plays nothing
    static constexpr double kIntroSeconds = 7.0;
    static constexpr double kSchoolIntroSeconds = 12.0;

    Ref<GameObject> controlbutton;                     // the on-screen driving controls
    std::vector<std::shared_ptr<MapProfile>> profile;  // minimap profiles, read by its set-up
    Ref<GameObject> map;                               // the minimap
    Objects bus;                                       // the player buses, index = bus index
    Objects busbodypart;  // per bus, the part whose material shows clean or dirty
    std::shared_ptr<Texture> roughtexture;
    Ref<GameObject> pause, loadingpanel, Instruction, startuptext;
    static inline Ref<destroyme> dm;
    Ref<GameObject> busparent, fading;
    Objects life;  // the parking mode's life icons
    Ref<GameObject> xspeed, gearbox;
    // The engine button (its image shows `engineon` or `engineoff`; its animator calls for a
    // start while the engine is off) and the gearbox's shift buttons. A member named `engine`
    // hides Behaviour::engine(), which this class therefore calls by its full name.
    Ref<GameObject> engine;
    std::shared_ptr<Texture> engineon, engineoff;
    Ref<GameObject> gearup, geardown;
    bool MusicOpen = false;
    Ref<GameObject> MusicPannel;
    ClipList MusicSound;
    Ref<AudioSource> Music_Source, hornAudiosource;
    ClipList bus1horn, bus2horn, bus3horn, bus4horn;  // horns of buses 0 to 3
    Ref<Text> percentage_txt;
    Ref<Slider> slider;
    bool next = false, home1 = false, restart1 = false;  // where the loading bar goes at 100
    RoutineHandle startupmode1;

    int executionOrder() const override { return kExecutionOrder; }
    void onFirstFrame() override;

    void pausepanel();
    void resume();
    void restart();
    void home();
    void stopstartupcoroutinemode1();
    void ChangeMusic(int track);
    void OpenMusicPannel();
    void hornsound();
    void speed(int value);
    void notforfirstlevel();
    void forfirstlevel();
    Routine startup();
    Routine thirmodestartup();
    void Loadinggame();
    void UpdateSlider(float value);

    // The bus the garage last showed (the menu's `currentcar`), and the saved "currentbus".
    int selectedBus() const;
    int currentBus() const;
    GameObject& selectedBusObject();
    GameObject& currentBusObject();

  private:
    Routine loadingRoutine();
    RoutineHandle loading_;
    void startMode(int mode);
    void placeBus(int mode);
    void boardPassengers();
    void followPlayerVehicle();
    void washCamera(bool on);
    void click();
    PrefStore& prefs() const;
    GameObject& busChild(const char* name);
    static VehicleController& controllerOf(GameObject& bus);
};

}  // namespace bl
