#pragma once

namespace bl {

class AutomationDriver;

// Automation commands of the UI and the renderer:
//   press OPERATION [ARG]   run the one active, interactable button bound to it
//   click OPERATION [ARG]   the same through the pointer: press and release at its place on screen
//   list-buttons            every active button with its operation and argument
//   screenshot FILE.png     the current frame as PNG (offscreen when headless)
//   expect-not-blank        the current frame shows more than a flat colour
class RenderCommands {
  public:
    static void registerAll(AutomationDriver& driver);
};

}  // namespace bl
