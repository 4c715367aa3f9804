/*
 * Uploads textures to OpenGL on first use and again when their version number changes. Both bind()
 * and framebuffer() go through entry(), which keys the GPU objects by the texture's address and
 * holds the texture only weakly, so the cache does not keep it alive. purge() frees the objects of
 * textures that have died.
 */
#include "platform/render/GlTextureCache.h"

namespace bl {

GlTextureCache::GlTextureCache() {
    const unsigned char px[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [k, e] : entries_) release(e);
    glDeleteTextures(1, &white_);
}

// Resetting the entry to its defaults puts id and version back to 0, which entry() takes to mean
// that nothing has been made yet.
void GlTextureCache::release(Entry& e) {
    if (e.fbo) glDeleteFramebuffers(1, &e.fbo);
    if (e.depth) glDeleteRenderbuffers(1, &e.depth);
    glDeleteTextures(1, &e.id);
    e = Entry{};
}

GlTextureCache::Entry& GlTextureCache::entry(const std::shared_ptr<Texture>& t) {
    Entry& e = entries_[t.get()];
    // A new texture can be allocated at a dead one's address and find its entry; the weak pointer
    // tells the two apart, so the stale objects are dropped before reuse.
    if (e.id && (e.texture.expired() || e.texture.lock() != t)) release(e);
    if (!e.id) glGenTextures(1, &e.id);
    if (e.version == t->version()) return e;
    e.texture = t;
    e.version = t->version();
    glBindTexture(GL_TEXTURE_2D, e.id);
    const bool linear = t->filter() == Texture::Filter::Linear;
    // A render target has no pixels to upload here, so it is sampled without mipmaps: its smaller
    // levels would have nothing to be built from.
    const bool mips = linear && !t->isRenderTarget();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t->isRenderTarget() ? nullptr : t->pixels().data());
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mips ? GL_LINEAR_MIPMAP_LINEAR : (linear ? GL_LINEAR : GL_NEAREST));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = t->wrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return e;
}

void GlTextureCache::bind(const std::shared_ptr<Texture>& texture, int unit) {
    // The unit is selected first because entry() may bind the texture itself while uploading, and
    // that must happen on this unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, white_);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, entry(texture).id);
}

// Only the call that creates the framebuffer leaves it bound; a cached one is returned without
// touching the binding.
GLuint GlTextureCache::framebuffer(const std::shared_ptr<Texture>& target) {
    Entry& e = entry(target);
    if (e.fbo) return e.fbo;
    glGenFramebuffers(1, &e.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, e.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.id, 0);
    glGenRenderbuffers(1, &e.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, e.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target->width(), target->height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, e.depth);
    return e.fbo;
}

void GlTextureCache::purge() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bl
