#pragma once

namespace bl {

class Engine;

// Runs the engine at a fixed frame duration, as fast as the machine allows.
class HeadlessRunner {
  public:
    HeadlessRunner(Engine& engine, int fps) : engine_(engine), frameSeconds_(1.0 / fps) {}
    double frameSeconds() const { return frameSeconds_; }
    void runFrames(int frames);
    void runUntilQuit();

  private:
    Engine& engine_;
    double frameSeconds_;
};

}  // namespace bl
