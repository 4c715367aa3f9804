#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

class Image;
class ParticleSystem;
class PrefStore;
class Slider;
class Text;
class VehicleController;

// The race scene's manager: places the player bus and a randomly chosen opponent on the level's
// start grid, plays the cinematic introduction, then holds the throttle and keeps the leader
// labels and progress bars current. Pays for a newly beaten race level and serves the race
// scene's buttons. The finish zones reach it through `gsgp`.
class gearshiftgameplay : public Behaviour {
  public:
    using Objects = std::vector<Ref<GameObject>>;

    static constexpr double kObjectiveSeconds = 3.0;
    static constexpr double kReleaseSeconds = 12.0;
    static constexpr float kNitroSpeed = 250.0f, kNitroEffectAbove = 200.0f;
    static constexpr float kAfterNitroSpeed = 120.0f;
    static constexpr double kNitroSeconds = 2.0;
    static constexpr int kCoinsPerLevel = 100;

    static inline Ref<gearshiftgameplay> gsgp;

    Objects bus, busoponent, level, enviro;
    Objects PlayerStartposition, EnemyStartPosition, PlayerEndPosition;
    Objects cineitems, CONFETTIPARTICLE;
    std::vector<Ref<ParticleSystem>> speedparticle;
    Ref<GameObject> pause, loadingpanel, completepanel, failpanel, adspanel;
    Ref<GameObject> camera, controlbutton, cutscenebutton, RACEBUTTON;
    std::vector<Ref<Image>> startdestinationimage, enddestinationimage;
    Ref<GameObject> masjis, minar, eifkle, pissa;
    Ref<GameObject> parentprogress;
    Ref<Text> displayText, displayText1;
    Ref<Text> objectivetext1, objectivetext2;
    std::vector<std::string> objectivetext;
    int Oponentvehicleindex = 0;
    Ref<Slider> sliderA, sliderB;
    float totalDistance = 0.0f;
    float coveredDistanceA = 0.0f, coveredDistanceB = 0.0f;
    Objects waypointsContainer;  // the opponent's path of each race level
    Ref<Text> percentage_txt;
    Ref<Slider> slider;

    void onFirstFrame() override;
    void everyFrame() override;

    void AA();
    void BB();
    void letsstart();
    void OnGameComplete();
    void OnGameFail();
    void OnNextLevel();
    void OnHome();
    void restartt();
    void pauseing();
    void rsume();
    void nospress();
    void toopenlink(const std::string& url);
    void showrectangletopleft();
    void hiderectangletopleft();
    void UpdateSlider(float value);
    void UpdateSlider1(float value);
    Routine noss();
    Routine Loadinggame();
    Routine Loadinggamerestart();

    // The saved race level and player bus, and the objects they name.
    int currentLevel() const;
    GameObject& playerBus();
    GameObject& opponent();
    // Freezes or frees both racers (a kinematic body is not moved by physics).
    void setBusesKinematic(bool kinematic);

  private:
    using Progress = void (gearshiftgameplay::*)(float);

    void showPictures(int lvl);
    void placeRacers(int lvl);
    void placeOn(GameObject& racer, GameObject& marker);
    void dressScenery(int lvl);
    void release(bool showProgress);
    Routine loading(Progress progress);
    void load(Routine bar);
    RoutineHandle loading_;
    void click();
    PrefStore& prefs() const;
    static VehicleController& controllerOf(GameObject& racer);
    ParticleSystem& playerSpeedEffect();
};

}  // namespace bl
