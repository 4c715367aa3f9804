/*
 * Holds the event names as constants beside one static function that sends a name through the
 * engine's analytics service.
 */
#pragma once

#include <string>

namespace bl {

class Engine;

// The game's analytics events: bare names, sent once per occurrence.
class GameAnalytics {
  public:
    // These strings are what the service receives, so editing one makes later events count under a
    // different name.
    static constexpr const char* kGameInMainMenu = "Game_In_MainMenu";
    static constexpr const char* kSetting = "Setting";
    static constexpr const char* kCustomization = "Customization";
    static constexpr const char* kSelectBus = "Select_Bus";
    static constexpr const char* kSelectMode = "Select_Mode";
    static constexpr const char* kSelectLevel = "Select_Level";
    static constexpr const char* kGamePlayStart = "Game_Play_Start";
    static constexpr const char* kGameLevelComplete = "Game_Level_Complete";
    static constexpr const char* kGameLevelFail = "Game_Level_Fail";
    static constexpr const char* kGameNextLevel = "Game_Next_Level";
    static constexpr const char* kGameLevelHome = "Game_Level_Home";

    // Takes any string, so a name outside the constants goes through unchecked.
    static void send(Engine& engine, const std::string& name);
};

}  // namespace bl
