/*
 * Types a text into the game by splitting it into UTF-8 letters, injecting a text event for each,
 * and then running one frame for them all.
 */
#include "app/TypeTextCommand.h"

#include <string>
#include <vector>

#include "app/AutomationDriver.h"
#include "platform/core/Engine.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Utf8Text.h"

namespace bl {

namespace {

std::string typeText(const std::vector<std::string>& a, CommandContext& c) {
    if (a.size() != 1) return "usage";
    auto* input = c.engine.system<InputSystem>();
    if (!input) return "the game has no input";
    const std::string letters = Utf8Text::printable(a[0]);
    // A shorter result means that something was dropped, and the text is then refused whole
    // instead of being typed in part.
    if (letters.size() != a[0].size()) return "'" + a[0] + "' holds what a keyboard cannot type";
    // One event per letter, as the window's text input reports keys pressed one by one.
    std::string rest = letters;
    std::vector<std::string> each;
    // popBack() shortens rest by its last letter, and the bytes that vanished are that letter,
    // however many it has. Letters come off from the end, so each goes to the front of the list to
    // restore the order.
    while (!rest.empty()) {
        std::string last = rest;
        Utf8Text::popBack(rest);
        each.insert(each.begin(), last.substr(rest.size()));
    }
    for (const auto& letter : each) input->inject(InputEvent::textInput(letter));
    c.runFrames(1);
    return "";
}

}  // namespace

void TypeTextCommand::registerWith(AutomationDriver& driver) {
    driver.addCommand("type", "type TEXT", typeText);
}

}  // namespace bl
