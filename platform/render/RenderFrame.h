#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/OverlayList.h"
#include "platform/render/RenderSettings.h"

namespace bl {

class ParticleSystem;

// One mesh part to draw. Pointers are valid for the render call that built the frame.
struct DrawItem {
    const Mesh* mesh = nullptr;
    std::shared_ptr<const Mesh> meshRef;
    const Material* material = nullptr;
    std::uint32_t submesh = 0;
    glm::mat4 model{1.0f};
    float distance = 0.0f;
};

// What one camera sees, ready for a backend.
struct CameraPass {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
    bool clearColor = true;
    glm::vec4 background{0.5f, 0.7f, 0.9f, 1.0f};
    std::shared_ptr<Texture> target;  // null: the window
    glm::ivec2 size{0};
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;  // far to near
    std::vector<const ParticleSystem*> particles;
    bool shadowed = false;  // its lit items sample the frame's shadow map
};

// The sun's depth pass, drawn before the cameras for the window's main camera.
struct ShadowPass {
    bool enabled = false;
    glm::mat4 viewProjection{1.0f};
    float texel = 0.0f;             // world size of one shadow-map texel
    std::vector<DrawItem> casters;  // opaque items: open meshes first, then by mesh
};

struct SunLight {
    glm::vec3 direction{0.3f, -1.0f, 0.4f};  // the way the light travels
    glm::vec3 color{1.0f};
};

struct RenderFrame {
    glm::ivec2 size{0};
    int scalePercent = 100;  // drawn at this share of `size`, then stretched to it
    SunLight sun;
    ShadowPass shadow;  // built only for backends that draw pixels, and only with shadows on
    RenderSettings settings;
    std::vector<CameraPass> passes;  // render targets first, then the window in camera depth order
    OverlayList overlay;
};

}  // namespace bl
