#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Bounds.h"

namespace bl {

class Image;
class PrefStore;
class Slider;
class Text;

// The main menu scene's script: start-up, settings, the garage, mode and level selection and
// the loading routine. Other scripts reach the live menu through `mainmenu`.
class MainmenuScript : public Behaviour {
  public:
    using Objects = std::vector<Ref<GameObject>>;

    static inline Ref<MainmenuScript> mainmenu;
    static constexpr int kFirstRunCoins = 500000;  // the first run's grant
    // The fuel gauge the level scenes set and the fuel station fills. Class-wide, not on the
    // instance: the menu is gone while a level runs, and an empty reference here is harmless.
    static inline Ref<Image> fuelimage;

    // Start-up, panels and settings
    Objects boarding_button, un_boarding_button;
    Ref<GameObject> Daily_Reward, load, Mainmenu, garage, exit, setting, mode, loading;
    std::vector<Ref<Text>> coins;
    Objects control;   // markers of the controller choice: touch buttons, gyro, steering wheel
    Objects control1;  // markers of the button layout choice: standard, alternative
    Ref<Slider> musicvalue, soundvalue, slider;
    Ref<Slider> volumevalue;  // the overall volume
    Ref<Text> percentage_txt;
    std::string storePageUrl;  // what sharing sends

    // Garage
    Objects buses;
    int currentcar = 0;  // the browsed bus; its scene value is the starting bus
    Ref<GameObject> buy, select, price, customizationbutton, customizationpanel, comingsoon;
    std::vector<int> busprice;
    Ref<GameObject> Enviroment, buse, camera, startcameraposition;
    Objects positioncamera;
    Objects positioncameracustomizationbus1, positioncameracustomizationbus2,
        positioncameracustomizationbus3, positioncameracustomizationbus4,
        positioncameracustomizationbus5;
    bool garag = false;
    bool a = false;

    // Mode and level selection
    Objects levelspanel;
    Objects modelevel, mode1level, mode2level, mode3level;

    // The garage's browsed bus for scripts of later scenes: the last menu's value in this launch,
    // or the saved "currentbus" when no menu has run yet.
    static int browsedBus(const PrefStore& prefs);

    void onLoad() override;
    void onFirstFrame() override;
    void everyPhysicsStep() override;
    void onAppQuit() override;

    // Start-up, panels and settings
    void adcoin();
    void boarding();
    void Control(int index);
    void Control2(int index);
    void tosetting();
    void exitsetting();
    void toexit();
    void exitexit();
    void changemusic();
    // The settings' volume sliders: the overall volume ("Vol") and the effects volume
    // ("SFXVol"), saved and applied through the sound manager.
    void changevolume();
    void changesound();
    void toshare();
    void toopenlink(const std::string& url);
    void quit();
    void showbanner();
    void hidebanner();
    void showrectangletopleft();
    void hiderectangletopleft();
    void Loadinggame();
    void UpdateSlider(float value);

    // Garage
    void maintogarage();
    void garagetomain();
    void leftbus();
    void rightbus();
    void buybus();
    void selectbus();
    void selectgearshift();
    void customization();
    void backfromcustomization();
    void endcomingsoon();
    void checkbuyornot();

    // Mode and level selection
    void selectmode(int index);
    void exitmode();
    void selectlevel(int index);
    void exitlevel();
    void checklevellockunlock();

  private:
    Routine loadingRoutine();
    void click();
    void setCurrentcar(int index);
    void showVolumes();
    const Objects& levelButtons(int mode) const;
    Objects* customizationViews(int bus);
    glm::vec3 glideStep(const glm::vec3& from, const glm::vec3& to) const;
    std::vector<Bounds> busBoxes() const;
    PrefStore& prefs() const;
    static void show(const Ref<GameObject>& object, bool visible);
    static void showAll(const Objects& objects, bool visible);

    static inline ClassWide<std::optional<int>> browsed_;
};

}  // namespace bl
