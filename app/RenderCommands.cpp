/*
 * Operates the UI and the input devices from a script and inspects the rendered frame. The button
 * commands go through findButton(), which insists on exactly one match, and clickPoint(), which
 * insists that the button is topmost at its centre; press then calls the button directly, while
 * click sends pointer events. Commands that inject input run one frame afterwards so that the game
 * handles it. The screenshot and blank-frame commands share capture(). Handlers return an empty
 * string on success and otherwise a message, also when the run lacks the UI, input or render
 * system they need.
 */
#include "app/RenderCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "app/AutomationDriver.h"
#include "platform/core/Engine.h"
#include "platform/input/InputNames.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

namespace bl {

namespace {

using Args = std::vector<std::string>;

constexpr int kScriptPad = 1000;  // the id of the pad a script plugs in

// Climbs from the object to its root and puts each parent's name in front, giving for example
// "Canvas/Menu/Play".
std::string pathOf(const GameObject& g) {
    std::string path = g.name();
    for (const GameObject* p = g.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// A full line looks like: Canvas/Menu/Play -> open "2" (not interactable).
std::string describe(const Button& b) {
    std::string s =
        pathOf(b.gameObject()) + " -> " + (b.operation().empty() ? "(unbound)" : b.operation());
    if (!b.argument().empty()) s += " \"" + b.argument() + "\"";
    if (!b.interactable()) s += " (not interactable)";
    return s;
}

// The single clickable button bound to the operation and argument (no argument: an empty one).
Button* findButton(const Args& a, Engine& e, std::string& error) {
    if (a.empty() || a.size() > 2) {
        error = "usage: OPERATION [ARG]";
        return nullptr;
    }
    // A left-out ARG is compared as an empty string, so "press open" does not find a button bound
    // to "open" with the argument "1".
    const std::string arg = a.size() == 2 ? a[1] : "";
    std::vector<Button*> matches;
    for (Button* b : e.findObjectsOfType<Button>())
        if (b->clickable() && b->operation() == a[0] && b->argument() == arg) matches.push_back(b);
    // More than one match is refused instead of taking the first, since the script could not tell
    // which button it pressed. The message gives the full count but names just the first two,
    // which are certain to exist at that point.
    if (matches.size() == 1) return matches.front();
    error =
        matches.empty()
            ? "no active, interactable button is bound to " + a[0] + (arg.empty() ? "" : " " + arg)
            : std::to_string(matches.size()) + " buttons are bound to " + a[0] +
                  (arg.empty() ? "" : " " + arg) + ": " + pathOf(matches[0]->gameObject()) + ", " +
                  pathOf(matches[1]->gameObject());
    return nullptr;
}

// Where a player would click the button: its centre, when nothing lies over it there.
std::optional<glm::vec2> clickPoint(Button& b, CommandContext& c, std::string& error) {
    auto* ui = c.engine.system<UiSystem>();
    if (!ui) {
        error = "no UI in this run";
        return std::nullopt;
    }
    // One layout serves both the button's rectangle and the hit test, so the two agree on where
    // things are.
    const std::vector<UiNode> nodes = ui->layout();
    for (const UiNode& n : nodes) {
        if (n.button != &b) continue;
        const glm::vec2 at = n.rect.center();
        // Compares the button of the topmost node, not the node itself. When nothing at all is hit
        // at the centre, top is null and the message names no covering object.
        if (const UiNode* top = ui->hitTest(nodes, at); !top || top->button != &b) {
            error = pathOf(b.gameObject()) + " is covered at its centre" +
                    (top ? " by " + pathOf(*top->object) : "");
            return std::nullopt;
        }
        return at;
    }
    // Reached when no node of the layout belongs to this button.
    error = pathOf(b.gameObject()) + " is not on a canvas";
    return std::nullopt;
}

std::string press(const Args& a, CommandContext& c) {
    std::string error;
    Button* b = findButton(a, c.engine, error);
    if (!b) return error;
    // The point itself is not needed here. The call makes press fail on a covered button just as
    // click does.
    if (!clickPoint(*b, c, error)) return error;
    // Runs the button's action inside this command, without input events and without advancing a
    // frame.
    b->click();
    return "";
}

std::string click(const Args& a, CommandContext& c) {
    std::string error;
    Button* b = findButton(a, c.engine, error);
    if (!b) return error;
    auto* input = c.engine.system<InputSystem>();
    if (!input) return "no input in this run";
    const auto at = clickPoint(*b, c, error);
    if (!at) return error;
    // The move comes first so that the pointer is already over the button when it goes down. All
    // three events are injected before the single frame runs.
    input->inject(InputEvent::pointerMove(*at));
    input->inject(InputEvent::pointerDown(*at));
    input->inject(InputEvent::pointerUp(*at));
    c.runFrames(1);
    return "";
}

// "left-shift+tab": the keys of a chord in the order they go down; empty if a name is unknown.
std::vector<Key> chordKeys(const std::string& chord) {
    std::vector<Key> keys;
    // For "left-shift+tab" the first pass finds the plus at 10 and looks up "left-shift"; the
    // second starts at 11, finds no plus, looks up "tab" and returns both. The oversized length in
    // that last pass is cut to the end of the text by substr.
    for (std::size_t from = 0;;) {
        const std::size_t plus = chord.find('+', from);
        const auto k = InputNames::key(std::string_view(chord).substr(from, plus - from));
        // One unknown name discards the keys already collected, so a chord is never played in
        // part.
        if (!k) return {};
        keys.push_back(*k);
        if (plus == std::string::npos) return keys;
        from = plus + 1;
    }
}

// A key stroke (down and up) through the input path a window's keyboard uses, then one frame;
// in a chord the keys before the last are held around its stroke.
std::string key(const Args& a, CommandContext& c) {
    // A wrong number of words becomes an empty list, so it shares the usage message with an
    // unknown key name.
    const std::vector<Key> keys = a.size() == 1 ? chordKeys(a[0]) : std::vector<Key>{};
    if (keys.empty()) return "usage: key NAME or key NAME+NAME (" + InputNames::keyList() + ")";
    auto* input = c.engine.system<InputSystem>();
    if (!input) return "no input in this run";
    // Keys go down in order and come up in reverse: shift down, tab down, tab up, shift up.
    // Releasing in the same order would let go of shift before tab.
    for (const Key k : keys) input->inject(InputEvent::keyDown(k));
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) input->inject(InputEvent::keyUp(*k));
    c.runFrames(1);
    return "";
}

// A key held down or let go through the window's keyboard path, then one frame.
std::string holdKey(const Args& a, CommandContext& c) {
    const auto k = a.size() == 2 ? InputNames::key(a[0]) : std::nullopt;
    if (!k || (a[1] != "on" && a[1] != "off"))
        return "usage: hold-key NAME on|off (" + InputNames::keyList() + ")";
    auto* input = c.engine.system<InputSystem>();
    if (!input) return "no input in this run";
    // Only one half of the stroke is sent, so after "on" no release follows until a later command
    // sends one.
    input->inject(a[1] == "on" ? InputEvent::keyDown(*k) : InputEvent::keyUp(*k));
    c.runFrames(1);
    return "";
}

// A gamepad button press and release, then one frame; the first use plugs a pad in.
std::string pad(const Args& a, CommandContext& c) {
    const auto b = a.size() == 1 ? InputNames::gamepadButton(a[0]) : std::nullopt;
    if (!b) return "usage: pad BUTTON (" + InputNames::gamepadButtonList() + ")";
    auto* input = c.engine.system<InputSystem>();
    if (!input) return "no input in this run";
    int id = kScriptPad;
    // A pad that is already connected is reused under its own id. Otherwise the event that adds
    // the script's pad goes ahead of the button events that refer to it.
    if (input->gamepads().empty())
        input->inject({InputEvent::Type::GamepadAdded, {}, 0, id});
    else
        id = input->gamepads().front().id;
    input->inject(InputEvent::gamepadButton(id, *b, true));
    input->inject(InputEvent::gamepadButton(id, *b, false));
    c.runFrames(1);
    return "";
}

// The keyboard focus is on the object at PATH (or a path ending in it).
std::string expectFocus(const Args& a, CommandContext& c) {
    if (a.size() != 1) return "usage: expect-focus PATH";
    auto* ui = c.engine.system<UiSystem>();
    if (!ui) return "no UI in this run";
    const GameObject* f = ui->focused();
    const std::string path = f ? pathOf(*f) : "";
    // The slash makes the ending fall on a whole name: "Play" matches "Canvas/Play" but not
    // "Canvas/AutoPlay". Testing f first keeps an empty argument from matching the empty path of
    // no focus.
    const bool match =
        f && (path == a[0] || (path.size() > a[0].size() && path.ends_with("/" + a[0])));
    if (match) return "";
    return "the focus is " + (f ? "on " + path : std::string("on nothing")) + ", not on " + a[0];
}

// Filters on active buttons, not clickable ones, so a button that press would refuse still
// appears, marked as not interactable.
std::string listButtons(const Args&, CommandContext& c) {
    for (Button* b : c.engine.findObjectsOfType<Button>())
        if (b->isActiveAndEnabled()) c.out << describe(*b) << "\n";
    c.out.flush();
    return "";
}

// Returns false with the reason in `error`; callers read `out` only after true.
bool capture(CommandContext& c, Bitmap& out, std::string& error) {
    auto* render = c.engine.system<RenderSystem>();
    if (!render) {
        error = "no renderer in this run";
        return false;
    }
    if (!render->capture(out, error)) {
        error = "cannot take a screenshot: " + error;
        return false;
    }
    return true;
}

std::string screenshot(const Args& a, CommandContext& c) {
    if (a.size() != 1) return "usage: screenshot FILE.png";
    // Only PNG files: a script cannot overwrite saves or logs through this command.
    const std::string& file = a[0];
    // Five characters leave at least one before the extension, so ".png" alone is refused. The
    // comparison is case-sensitive, and "a.PNG" is refused too.
    if (file.size() < 5 || file.compare(file.size() - 4, 4, ".png") != 0)
        return "screenshot: the file must end in .png";
    Bitmap img;
    std::string error;
    if (!capture(c, img, error)) return error;
    if (!img.savePng(file)) return "cannot write " + file;
    c.out << "screenshot " << file << " " << img.width << "x" << img.height << "\n";
    return "";
}

std::string expectNotBlank(const Args& a, CommandContext& c) {
    if (!a.empty()) return "usage: expect-not-blank";
    Bitmap img;
    std::string error;
    if (!capture(c, img, error)) return error;
    const int colours = img.distinctColors(16);
    // A count of 15 colours fails and 16 passes, so a plain background with a few flat shapes
    // still counts as blank.
    if (colours < 16) return "the frame is blank (" + std::to_string(colours) + " colours)";
    return "";
}

}  // namespace

void RenderCommands::registerAll(AutomationDriver& driver) {
    driver.addCommand("press", "press OPERATION [ARG]", press);
    driver.addCommand("click", "click OPERATION [ARG]", click);
    driver.addCommand("key", "key NAME", key);
    driver.addCommand("hold-key", "hold-key NAME on|off", holdKey);
    driver.addCommand("pad", "pad BUTTON", pad);
    driver.addCommand("expect-focus", "expect-focus PATH", expectFocus);
    driver.addCommand("list-buttons", "list-buttons", listButtons);
    driver.addCommand("screenshot", "screenshot FILE.png", screenshot);
    driver.addCommand("expect-not-blank", "expect-not-blank", expectNotBlank);
}

}  // namespace bl
