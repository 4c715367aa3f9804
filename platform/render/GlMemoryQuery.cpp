/*
 * Reports graphics memory in whole megabytes, trying the NVX and ATI GL extensions first and then
 * Mesa's GLX query on an X11 window. It needs a current GL context, and gives 0 when no source
 * answers.
 */
#include "platform/render/GlMemoryQuery.h"

#include <SDL2/SDL_syswm.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

namespace bl {

namespace {

constexpr GLenum kGpuMemoryTotalNvx = 0x9048;     // GL_GPU_MEMORY_TOTAL_AVAILABLE_MEMORY_NVX, KiB
constexpr GLenum kTextureFreeMemoryAti = 0x87FC;  // GL_TEXTURE_FREE_MEMORY_ATI, KiB

}  // namespace

int GlMemoryQuery::graphicsMemoryMB(SDL_Window* window) {
    // Four slots, because the ATI query writes four values.
    GLint kib[4] = {0, 0, 0, 0};
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        glGetIntegerv(kGpuMemoryTotalNvx, kib);
        return kib[0] / 1024;
    }
    if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
        glGetIntegerv(kTextureFreeMemoryAti, kib);
        // This is the memory free at the moment of the call, while the NVX figure is a total.
        return kib[0] / 1024;
    }
    SDL_SysWMinfo info;
    // SDL requires the version to be filled in before the call below.
    SDL_VERSION(&info.version);
    // The subsystem is checked before info.x11 is read, because the window data is a union.
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        Display* display = info.info.x11.display;
        if (epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_query_renderer")) {
            unsigned int mb = 0;
            if (glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_VIDEO_MEMORY_MESA, &mb))
                return static_cast<int>(mb);
        }
    }
    return 0;
}

}  // namespace bl
