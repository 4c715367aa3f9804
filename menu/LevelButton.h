#pragma once

namespace bl {

class GameObject;

// The three looks of a level button, set through its children "insideimage", "rewardbutton",
// "locked", "stats" and "stroke".
class LevelButton {
  public:
    static void showPlayed(GameObject& button);
    static void showNext(GameObject& button);
    static void showLocked(GameObject& button);

  private:
    static GameObject& part(GameObject& button, const char* name);
    static void setClickable(GameObject& button, bool clickable);
    static void setStats(GameObject& button, const char* text);
    static void grow(GameObject& button, float delta);
};

}  // namespace bl
