#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace bl {

// GPU copies of textures; a render target also gets its framebuffer and depth buffer.
class GlTextureCache {
  public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // Binds the texture (or plain white for none) to the texture unit.
    void bind(const std::shared_ptr<Texture>& texture, int unit);
    // The framebuffer that draws into a render-target texture.
    GLuint framebuffer(const std::shared_ptr<Texture>& target);
    void purge();

  private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        std::uint64_t version = 0;
        GLuint id = 0, fbo = 0, depth = 0;
    };
    Entry& entry(const std::shared_ptr<Texture>& texture);
    static void release(Entry& e);
    std::unordered_map<const Texture*, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace bl
