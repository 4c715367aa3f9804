#pragma once

#include <string>

#include <glm/glm.hpp>

namespace bl {

class Button;
class GameObject;
class UiKit;

// A screen of its own reached from the garage: a button on the garage page opens it in the
// garage's place, and its Back button (also Escape, Backspace and the pad's B) returns.
class GarageSubPage {
  public:
    // The garage's button that opens `page`.
    static Button& opener(UiKit& kit, GameObject& garage, GameObject& page, const std::string& name,
                          const std::string& label, glm::vec2 anchor, glm::vec2 position);
    // The page's Back button, made its focus panel's way back.
    static Button& back(UiKit& kit, GameObject& page, GameObject& garage, const std::string& name);

  private:
    static void click();
};

}  // namespace bl
