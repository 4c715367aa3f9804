#pragma once

#include <string>

#include "platform/render/Bitmap.h"
#include "platform/render/RenderFrame.h"

namespace bl {

// Draws frames. The GL backend draws into the window; the null backend draws nothing, so
// headless runs keep all render state without a GPU.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual std::string name() const = 0;
    virtual bool drawsPixels() const = 0;
    // False when the backend throws every frame away unread: the render system then skips
    // collecting them and works the stats out only when they are asked for.
    virtual bool readsFrames() const { return true; }
    virtual void draw(const RenderFrame& frame) = 0;
    // Draws the frame offscreen at its size and reads it back; false when it cannot.
    virtual bool capture(const RenderFrame& frame, Bitmap& out, std::string& error) = 0;
    // 0 when the driver does not say.
    virtual int graphicsMemoryMB() const { return 0; }
};

}  // namespace bl
