#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/input/ControlBindings.h"
#include "platform/ui/KeyboardGrab.h"

namespace bl {

class Button;
class Text;
class UiKit;

// The controls page, opened by the settings page's "Controls" button: every action with its two
// keys and its pad button. Choosing one waits for the next key (or pad button) and binds it;
// Escape, the pad's Start or a click cancels. A key another action has is swapped with the one
// the slot had, and the line under the table says so. "Reset to defaults" brings back the built-in
// controls. Every change is saved at once (`ControlBindings::save`).
class ControlsPage : public Behaviour, public KeyboardGrab {
  public:
    // The page on `canvas`, shut, and its button on `settings`, which it replaces while open.
    static ControlsPage& build(UiKit& kit, GameObject& canvas, GameObject& settings);

    void open();
    void close();
    // "gas.key1", "gas.key2", "gas.pad": waits for that slot's new key or button.
    void choose(const std::string& slot);
    void resetToDefaults();
    // A slot being chosen: the key or button, or Escape / Start, that ends it.
    bool takes(const InputEvent& event) override;

    void onActivate() override;
    void onDeactivate() override;
    void onDestroy() override;

  private:
    struct Slot {
        ControlAction action;
        std::size_t index;  // 0, 1: the keys; 2: the pad button
        Ref<Text> label;
    };

    void buildTable(UiKit& kit, GameObject& page);
    ControlBindings& bindings();
    void apply(const ControlBindings::Change& change);
    void endChoice();
    void show();
    void say(const std::string& text);
    std::string slotText(const Slot& slot);

    std::vector<Slot> slots_;
    std::optional<std::size_t> choosing_;
    Ref<GameObject> settings_;
    Ref<Text> message_;
    ControlBindings own_;  // when the engine has no bindings service (tests)
};

}  // namespace bl
