/*
 * Places the labels and buttons of a settings choice row and gives each button a hidden marker
 * bar, which the caller shows or hides through the Ref it gets back.
 */
#include "scenes/SettingsChoiceRow.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"

namespace bl {

namespace {

constexpr float kWidth = 200.0f, kPitch = 220.0f;

}  // namespace

void SettingsChoiceRow::label(UiKit& kit, GameObject& page, const std::string& name,
                              const std::string& text, float y) {
    kit.label(page, name, text, {0, 0}, {0, y}, {260, 60}, 40.0f, true)
        .setAlignment(Text::Align::Left);
}

Button& SettingsChoiceRow::button(UiKit& kit, GameObject& page, const std::string& name,
                                  const std::string& text, int index, float y,
                                  Ref<GameObject>& marker) {
    // Buttons start at 330 and step by 220, so indexes 0, 1 and 2 stand at 330, 550 and 770 with
    // gaps of 20. The 15 is half the difference between the button's height of 90 and the label's
    // 60.
    Button& b = kit.button(page, name, text, {0, 0},
                           {330.0f + kPitch * static_cast<float>(index), y - 15}, {kWidth, 90});
    // As on the other choice rows: a bar along the chosen button's foot.
    GameObject& bar = kit.image(b.gameObject(), "marker", kit.palette().accent, {0.5f, 1}, {0, -6},
                                {kWidth - 40, 10}, kit.rounded())
                          .gameObject();
    bar.setActive(false);
    marker = bar;
    return b;
}

}  // namespace bl
