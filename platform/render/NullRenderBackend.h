/*
 * Takes the place of a real renderer in headless runs, where only the number of draw calls is of
 * interest.
 */
#pragma once

#include "platform/render/RenderBackend.h"

namespace bl {

// Headless: counts frames, draws nothing.
class NullRenderBackend : public RenderBackend {
  public:
    std::string name() const override { return "null"; }
    bool drawsPixels() const override { return false; }
    // Makes RenderSystem::render() pass an empty frame and leave the stats pending.
    bool readsFrames() const override { return false; }
    void draw(const RenderFrame&) override { ++frames_; }
    bool capture(const RenderFrame&, Bitmap&, std::string& error) override {
        error = "no GL context in this run";
        return false;
    }
    long frames() const { return frames_; }

  private:
    long frames_ = 0;
};

}  // namespace bl
