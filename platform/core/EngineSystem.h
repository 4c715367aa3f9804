#pragma once

namespace bl {

class Scene;

// A runtime service with a place in the frame loop (physics world, renderer, audio, input, UI).
// Systems run in the order they were added; shutdown runs in reverse.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void physicsStep(double /*dt*/) {}
    virtual void processInput() {}
    virtual void render() {}
    virtual void sceneUnloading(Scene& /*scene*/) {}
    virtual void sceneLoaded(Scene& /*scene*/) {}
    virtual void shutdown() {}
};

}  // namespace bl
