#pragma once

#include <chrono>
#include <ostream>
#include <string>

namespace bl {

class AutomationDriver;
class Engine;
class WindowedPlatform;

// Runs the game in real time: each frame is as long as it really took, shown on the window and
// paced to the frame rate when the display does not pace it. Scripts run here exactly as
// headless, only at the speed of the clock.
class WindowedRunner {
  public:
    using CommandRegistrar = void (*)(AutomationDriver&);

    WindowedRunner(Engine& engine, WindowedPlatform& platform, int fps);
    double frameSeconds() const { return frameSeconds_; }
    void runFrames(int frames);
    void runUntilQuit();

    // The whole windowed run: until the window closes, or through the script.
    static int run(Engine& engine, WindowedPlatform& platform, int fps, const std::string& script,
                   CommandRegistrar registerCommands, std::ostream& out, std::ostream& err);

  private:
    void frame();

    Engine& engine_;
    WindowedPlatform& platform_;
    double frameSeconds_;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace bl
