/*
 * Feeds the engine measured frame lengths and sleeps out what is left of a frame when the swap did
 * not wait. A run either loops until quit or follows a script, whose commands advance frames
 * through the same runner. Both loops look for a quit before each frame.
 */
#include "app/WindowedRunner.h"

#include <thread>

#include "app/AutomationDriver.h"
#include "app/WindowedPlatform.h"
#include "platform/core/Engine.h"

namespace bl {

WindowedRunner::WindowedRunner(Engine& engine, WindowedPlatform& platform, int fps)
    : engine_(engine),
      platform_(platform),
      frameSeconds_(1.0 / fps),
      last_(std::chrono::steady_clock::now()) {}

void WindowedRunner::frame() {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    // Measured from start to start, so it includes the previous frame's swap and sleep.
    engine_.frame(std::chrono::duration<double>(start - last_).count());
    last_ = start;
    if (platform_.present()) return;
    // No vsync (Xvfb, some drivers): sleep out the rest of the frame.
    const auto due = start + std::chrono::duration_cast<clock::duration>(
                                 std::chrono::duration<double>(frameSeconds_));
    // At 60 fps, 5 ms of work leaves about 11.7 ms of sleep; a late frame does not sleep.
    std::this_thread::sleep_until(due);
}

void WindowedRunner::runFrames(int frames) {
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) frame();
}

void WindowedRunner::runUntilQuit() {
    while (!engine_.quitRequested()) frame();
}

int WindowedRunner::run(Engine& engine, WindowedPlatform& platform, int fps,
                        const std::string& script, CommandRegistrar registerCommands,
                        std::ostream& out, std::ostream& err) {
    WindowedRunner runner(engine, platform, fps);
    if (script.empty()) {
        runner.runUntilQuit();
        return 0;
    }
    // The callback refers to runner, which is declared first and so outlives the driver.
    AutomationDriver driver(CommandContext{engine, out, [&runner](int n) { runner.runFrames(n); },
                                           runner.frameSeconds()});
    registerCommands(driver);
    return driver.runFile(script, err);
}

}  // namespace bl
