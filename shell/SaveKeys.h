#pragma once

#include <string>

#include "platform/prefs/PrefKey.h"

namespace bl {

// Every save key of the game, and the per-mode keys chosen by the value under "mode".
class SaveKeys {
  public:
    // Selection
    static constexpr const char* kMode = "mode";
    static constexpr const char* kCurrentBus = "currentbus";
    static constexpr const char* kSelectedPlayerCarIndex = "SelectedPlayerCarIndex";
    // Economy and ownership
    static constexpr const char* kCoin = "coin";
    static constexpr const char* kBusPrefix = "bus";
    static constexpr const char* kTotalCoins = "TotalCoins";
    // Settings
    static constexpr const char* kControl = "control";
    static constexpr const char* kControl2 = "control2";
    static constexpr const char* kVol = "Vol";
    static constexpr const char* kSfxVol = "SFXVol";
    // Menu state
    static constexpr const char* kFirstTime = "firsttime";
    static constexpr const char* kBoard = "board";
    static constexpr const char* kSpecOpen = "specopen";
    // Player profile
    static constexpr const char* kDriverName = "Driver name :";
    static constexpr const char* kCompanyName = "Company Name :";
    static constexpr const char* kAvatar = "avatar";
    static constexpr const char* kFlag = "flag";
    static constexpr const char* kLogo = "logo";
    // Customization shop
    static constexpr const char* kTexNo = "texno";
    static constexpr const char* kFlagNo = "flagno";
    static constexpr const char* kHornNo = "hornno";
    static constexpr const char* kSteeringNo = "steeringno";
    static constexpr const char* kWheelNo = "wheelno";
    static constexpr const char* kHornPlayPrefix = "hornplay";
    static constexpr const char* kShopGranted = "fi";

    static constexpr int kModeCount = 4;  // route, parking, school, race
    static constexpr int kRaceMode = 3;

    // "selectlevelmode", "selectlevelmode1", ... for modes 0 to 3; an error for any other mode.
    static const char* selectedLevel(int mode);
    // "modelevel", "mode1level", ... for modes 0 to 3; an error for any other mode.
    static const char* unlockedLevels(int mode);
    // The scene that plays a mode: the race scene for mode 3, the gameplay scene otherwise.
    static int sceneForMode(int mode);
    static std::string busOwned(int bus) { return PrefKey::compose(kBusPrefix, bus); }
    static std::string hornPlay(int bus) { return PrefKey::compose(kHornPlayPrefix, bus); }
};

}  // namespace bl
