#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/UiRect.h"

namespace bl {

class GameObject;
class Text;

// A clearly marked test ad on the canvas: a magenta frame around a light card that reads
// "Test Ad" and, in small type, what the ad is. The frame is a raycast target, so the ad takes
// the clicks that land on it instead of the game UI beneath.
class AdOverlayCard {
  public:
    static AdOverlayCard create(GameObject& parent, const std::string& name);

    // Null once the object is gone.
    GameObject* object() const { return root_.get(); }
    // `rect` in canvas units inside the parent; type sizes follow the card's height.
    void show(const UiRect& rect, const std::string& detail);
    void hide();

  private:
    AdOverlayCard(GameObject& root, Text& title, Text& detail);

    Ref<GameObject> root_;
    Ref<Text> title_;
    Ref<Text> detail_;
};

}  // namespace bl
