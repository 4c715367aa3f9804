#pragma once

#include <typeinfo>
#include <unordered_map>

namespace bl {

class Behaviour;
class Button;
class Graphic;
class RectTransform;
class Slider;

// What a component is to the UI layout. The layout asks it of every component of every canvas
// each frame, and `dynamic_cast` was a fifth of a headless frame: the answer depends only on the
// component's dynamic type, so it is worked out once per type and remembered.
class UiComponentKinds {
  public:
    // The component as each kind, null where it is not one (as `dynamic_cast` answers).
    struct Parts {
        RectTransform* rect = nullptr;
        Graphic* graphic = nullptr;
        Button* button = nullptr;
        Slider* slider = nullptr;
    };
    Parts of(Behaviour& c);

  private:
    struct Kind {
        bool rect = false, graphic = false, button = false, slider = false;
    };
    const Kind& kindOf(Behaviour& c);

    std::unordered_map<const std::type_info*, Kind> kinds_;
};

}  // namespace bl
