/*
 * Holds the shader text for lit meshes, the shadow depth map and sprites. Attribute locations must
 * agree with the layouts set up in `GlMeshCache` and `GlRenderBackend`, and uniform names with the
 * strings passed to `GlShader::set`, as a misspelt one is silently ignored. The lit vertex stage
 * shifts the shadow lookup along the normal by one texel where the surface faces the sun and by up
 * to three where the light grazes it. It hands over `vShadow` in the range -1 to 1 inside the box,
 * which the fragment stage remaps to 0 to 1 for the lookup.
 */
#pragma once

namespace bl {

// GLSL 3.30 sources of the renderer's programs.
struct GlShaderSources {
    // Lit surfaces: albedo x colour, a x2 detail layer, one sun (with its shadow map on the
    // main camera's view), Blinn-Phong specular from metallic/glossiness, emission, linear fog.
    static constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec2 uMainScale;
uniform vec2 uDetailScale;
uniform vec3 uSunDirection;
uniform int uShadows;
uniform mat4 uShadowViewProjection;
uniform float uShadowTexel;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vDetailUv;
out vec3 vShadow;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uMainScale;
    vDetailUv = aUv * uDetailScale;
    vShadow = vec3(2.0);
    if (uShadows == 1) {
        // Where the shadow map is read: a little off the surface towards the sun, further
        // where the sun grazes it (no acne on flat roads; too little to lift shadows off the
        // ground). The sun's view is orthographic, so this interpolates exactly.
        vec3 n = normalize(vNormal), l = -normalize(uSunDirection);
        if (dot(n, l) < 0.0) n = -n;
        float ndl = dot(n, l);
        vec3 p = world.xyz + n * uShadowTexel * (1.0 + 2.0 * (1.0 - ndl));
        vShadow = (uShadowViewProjection * vec4(p, 1.0)).xyz;
    }
    gl_Position = uViewProjection * world;
}
)";
    // Unlit materials skip sun, ambient and shadow but still get emission and fog. Detail is
    // doubled, so a texel of 0.5 changes nothing. Shadows hold full strength to 0.8 of the way to
    // the rim; at 0.9 a fully shaded point is half lit. Glossiness sets the highlight's exponent:
    // 0 gives 2, 0.3 gives 16, 1 gives 2048. Ambient falls from full on upward faces to 0.6 on
    // downward ones. Fog from 10 to 50 covers half the colour at distance 30, and the 0.001 floor
    // prevents dividing by zero when both ends are equal.
    static constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vDetailUv;
out vec4 fragColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform sampler2D uDetailTex;
uniform int uHasDetail;
uniform int uUnlit;
uniform float uMetallic;
uniform float uGlossiness;
uniform vec3 uEmission;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform float uShadowMapStep;  // one texel of the map
in vec3 vShadow;
// 1 in the sun, 0 in its shadow: filtered lookups, fading out towards the box's rim so
// the shadows' end is not a line.
float sunVisibility(float ndl) {
    if (uShadows == 0 || ndl <= 0.0) return 1.0;
    float rim = length(vShadow.xy);
    if (rim >= 1.0 || vShadow.z >= 1.0) return 1.0;
    vec3 c = vShadow * 0.5 + 0.5;
    // Four filtered lookups half a texel apart: a tent over 3x3 texels.
    float h = 0.5 * uShadowMapStep;
    float lit = texture(uShadowMap, vec3(c.xy + vec2(-h, -h), c.z))
              + texture(uShadowMap, vec3(c.xy + vec2(h, -h), c.z))
              + texture(uShadowMap, vec3(c.xy + vec2(-h, h), c.z))
              + texture(uShadowMap, vec3(c.xy + vec2(h, h), c.z));
    return mix(lit * 0.25, 1.0, smoothstep(0.8, 1.0, rim));
}
void main() {
    vec4 albedo = texture(uMainTex, vUv) * uColor;
    if (uHasDetail == 1) albedo.rgb *= texture(uDetailTex, vDetailUv).rgb * 2.0;
    vec3 color = albedo.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 l = normalize(-uSunDirection);
        vec3 v = normalize(uCameraPosition - vWorld);
        vec3 h = normalize(l + v);
        float ndl = max(dot(n, l), 0.0);
        vec3 sun = uSunColor * sunVisibility(ndl);
        float shininess = exp2(10.0 * uGlossiness + 1.0);
        float spec = pow(max(dot(n, h), 0.0), shininess) * (shininess + 8.0) / 25.13 * ndl;
        vec3 specColor = mix(vec3(0.04), albedo.rgb, uMetallic);
        vec3 diffuse = albedo.rgb * (1.0 - 0.7 * uMetallic);
        float sky = 0.5 + 0.5 * n.y;
        color = diffuse * (uAmbient * (0.6 + 0.4 * sky) + sun * ndl)
              + specColor * sun * spec * uGlossiness
              + specColor * uAmbient * uMetallic * uGlossiness * 0.8;
    }
    color += uEmission;
    if (uFog == 1) {
        float d = length(uCameraPosition - vWorld);
        float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = vec4(color, albedo.a);
}
)";
    // The sun's depth map: positions only.
    static constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0);
}
)";
    // Empty because depth is written from the vertex position without any fragment code, and no
    // colour is needed.
    static constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";
    // Coloured, textured vertices under one matrix: the overlay (pixels) and particles (world).
    static constexpr const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";
    // Texture and vertex colour multiply, alpha included, so a particle's fade works through its
    // vertex alpha: 0.5 over a texel of 0.5 gives 0.25. Nearly invisible fragments are discarded
    // and so write neither colour nor depth.
    static constexpr const char* kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
    if (fragColor.a < 0.004) discard;
}
)";
};

}  // namespace bl
