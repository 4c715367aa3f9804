#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

class PrefStore;
class Slider;
class Text;

// The gameplay scene's level director: builds the level the saved values name, owns the result
// panels, the loading bar and the scene's cameras, and serves the result buttons. Other scripts
// reach the live director through `gps`.
class GameplayScript : public Behaviour {
  public:
    using Objects = std::vector<Ref<GameObject>>;

    // The in-level manager reads `gps` on its own first frame, so the director starts first.
    static constexpr int kExecutionOrder = -200;

    Objects boarding_button, un_boarding_button;
    Objects firstmodelevel, seconedmodelevel, thirdmodelevel, fourthmodelevel;  // level roots
    Objects gameplaypanels;  // 0 level complete, 1 level failed
    Ref<GameObject> loadingpanel;
    bool restart = false, next = false, home = false;   // where the loading bar goes at 100
    Objects position, position1, position2, position3;  // spawn points of modes 0 to 3
    Ref<GameObject> cameragameplay;  // the intro camera, also behind the result panels
    Ref<GameObject> rcccanvas;       // the driving controls' canvas
    Ref<GameObject> rcccamera;       // carries the vehicle camera
    static inline Ref<GameplayScript> gps;
    Objects enviromet;  // environment roots 0 to 4
    Ref<GameObject> bus;
    Ref<Text> percentage_txt;
    Ref<Slider> slider;

    int executionOrder() const override { return kExecutionOrder; }
    void onLoad() override;
    void onActivate() override;
    void onFirstFrame() override;

    // Level set-up
    void boarding();
    void Closeallpanel();
    void panelswitch(GameObject& panel);
    void showrectangletopleft();
    void hiderectangletopleft();
    void toopenlink(const std::string& url);

    // Results and progression
    void OnGameComplete();
    void OnGameFail();
    void OnNextLevel();
    void OnRestart();
    void OnHome();
    void Loadinggame();
    void UpdateSlider(float value);

    // The level roots and spawn points of a game mode (0 to 3); an error for any other mode.
    Objects& levelRoots(int mode);
    Objects& spawnPoints(int mode);
    // The environment root a level of a mode stands in: -1 when the level has none.
    static int environmentFor(int mode, int level);

  private:
    Routine loadingRoutine();
    RoutineHandle loading_;
    void buildLevel(int mode);
    void activateBusAndEnvironment();
    void progression();
    void click();
    PrefStore& prefs() const;
    static void showAll(const Objects& objects, bool visible);
};

}  // namespace bl
