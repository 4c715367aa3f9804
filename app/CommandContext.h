#pragma once

#include <functional>
#include <ostream>

namespace bl {

class Engine;

// What an automation command may use: the engine, stdout for `print`, and a way to advance
// the game by whole frames (headless: as fast as it goes; windowed: in real time).
struct CommandContext {
    Engine& engine;
    std::ostream& out;
    std::function<void(int frames)> runFrames;
    double frameSeconds = 1.0 / 60.0;
};

}  // namespace bl
