#include "platform/render/GlShadowMap.h"

#include <cstdint>

#include "platform/render/GlShaderSources.h"
#include "platform/render/ShadowFrustum.h"

namespace bl {

GlShadowMap::~GlShadowMap() {
    release();
}

void GlShadowMap::release() {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &texture_);
    fbo_ = texture_ = 0;
}

bool GlShadowMap::make() {
    depthOnly_ = std::make_unique<GlShader>(GlShaderSources::kShadowVertex,
                                            GlShaderSources::kShadowFragment);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    const int n = ShadowFrustum::kMapSize;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, n, n, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Linear comparison: each lookup is a 2x2 filtered test, smoothing the PCF.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) release();
    return complete;
}

bool GlShadowMap::render(const ShadowPass& pass, GlMeshCache& meshes) {
    if (failed_) return false;
    if (!fbo_ && !make()) {
        failed_ = true;
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, ShadowFrustum::kMapSize, ShadowFrustum::kMapSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Solids cast from their back faces: half the texels to fill, and faces towards the sun
    // never shadow themselves. Open meshes (planes) cast from both faces, the slope-scaled
    // offset keeping their lit side clear.
    // The sun's view does not mirror, unlike the cameras': outside faces wind
    // counter-clockwise in it.
    glFrontFace(GL_CCW);
    glCullFace(GL_FRONT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 2.0f);
    // Casters nearer the sun than the box still cast, at the box's near end.
    glEnable(GL_DEPTH_CLAMP);
    depthOnly_->use();
    depthOnly_->set("uLightViewProjection", pass.viewProjection);
    const Mesh* bound = nullptr;
    bool culling = false;
    for (const DrawItem& item : pass.casters) {
        if (item.mesh->closed() != culling) {
            culling = item.mesh->closed();
            culling ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        }
        if (item.mesh != bound) {
            meshes.bind(item.meshRef);
            bound = item.mesh;
        }
        depthOnly_->set("uModel", item.model);
        GlMeshCache::drawSubMesh(*item.mesh, item.submesh);
    }
    glBindVertexArray(0);
    glDisable(GL_DEPTH_CLAMP);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    return true;
}

void GlShadowMap::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace bl
