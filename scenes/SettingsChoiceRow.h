#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

class Button;
class UiKit;

// The look the settings page's rows of render choices share (Resolution, Shadows): a label in
// the sliders' label column, buttons in the sliders' column, a bar under the chosen one.
struct SettingsChoiceRow {
    static void label(UiKit& kit, GameObject& page, const std::string& name,
                      const std::string& text, float y);
    // Button `index` of the row at height `y`; `marker` gets its bar, hidden.
    static Button& button(UiKit& kit, GameObject& page, const std::string& name,
                          const std::string& text, int index, float y, Ref<GameObject>& marker);
};

}  // namespace bl
