/*
 * Holds one off-screen framebuffer and reuses it while the requested size stays the same. A frame
 * is drawn into what `framebuffer` returns, then `blitUp` copies it to its destination, so the
 * latter needs a successful call of the former first.
 */
#include "platform/render/GlScaledTarget.h"

namespace bl {

GlScaledTarget::~GlScaledTarget() {
    release();
}

// Works on a partly built or empty target too, since GL ignores the name 0 when deleting.
void GlScaledTarget::release() {
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteFramebuffers(1, &fbo_);
    fbo_ = color_ = depth_ = 0;
    size_ = glm::ivec2(0);
}

GLuint GlScaledTarget::framebuffer(glm::ivec2 size) {
    if (fbo_ && size == size_) return fbo_;
    release();
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        // Resets the size as well, so the next request tries again from scratch.
        release();
        return 0;
    }
    size_ = size;
    return fbo_;
}

void GlScaledTarget::blitUp(glm::ivec2 from, glm::ivec2 to, GLuint target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Copies colour only: GL does not allow linear filtering in a blit that includes depth.
    glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

}  // namespace bl
