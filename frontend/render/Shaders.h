// GLSL 3.30 sources of the scene passes.
#pragma once

namespace frontend::shaders {

// Meshes, sprites, lines and particles: one material colour and texture, optional vertex
// colours, simple lighting (a sky and ground ambient plus up to kMaxLights lights, the first of
// them shadowed by the sun's shadow map when it is on; each draw names the ones that reach it, as
// a lamp's light stops at its range) and fog. uPixelOffset moves the whole shape
// by screen pixels (the outline pass draws offset copies).
inline constexpr int kMaxLights = 16;

inline constexpr const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uTexST;
uniform vec2 uPixelOffset;
uniform vec2 uViewportSize;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
    gl_Position.xy += uPixelOffset * 2.0 / uViewportSize * gl_Position.w;
}
)";

// Lighting and fog change only rgb; alpha stays that of colour, texture and vertex colour. A
// positioned light fades as (1 - (dist / range)^2)^2: 0.5625 at half its range, 0 from the range
// on. A spot's edge runs from its cosine to a fifth of the way to 1, so 0.5 reaches full strength
// at 0.6. The shadow test compares the frame's light index, not the loop counter, so the sun must
// be light 0 whatever the draw's list holds. Points outside the shadow map count as lit. Linear
// fog from 10 to 50 keeps 0.75 of the surface at distance 20. The arrays' 16 must match
// kMaxLights.
inline constexpr const char* kSurfaceFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec4 uTexST;
uniform float uTileSize;          // > 0: metres per repeat of the texture, by world position
// The texture's place: the mesh's UVs, or with a tile size the world position seen along the
// face's main axis, so a texture keeps its size on walls and floors of any scale.
vec2 SurfaceUv() {
    if (uTileSize <= 0.0) return vUv;
    vec3 a = abs(vNormal);
    vec2 p = a.y >= a.x && a.y >= a.z ? vWorld.xz : (a.x >= a.z ? vWorld.zy : vWorld.xy);
    return p / uTileSize * uTexST.xy + uTexST.zw;
}
uniform int uLit;
uniform vec3 uAmbientSky;         // from above
uniform vec3 uAmbientGround;      // from below
uniform int uLightCount;           // how many of uLightIndex light this draw
uniform int uLightIndex[16];      // which of the frame's lights reach it
uniform vec4 uLightPosition[16];  // w 0: a direction towards the light; w 1: a position
uniform vec4 uLightColor[16];     // rgb x intensity; a: range
uniform vec4 uLightSpot[16];      // xyz: the spot's direction, w: cos of half its angle (-2: none)
uniform int uShadowOn;            // light 0 is the sun and its shadow map is drawn
uniform int uShadowSoft;
uniform int uReceiveShadows;
uniform sampler2DShadow uShadowMap;
uniform mat4 uWorldToShadow;
uniform float uShadowTexel;       // one texel of the map, in world units
uniform vec3 uCameraPosition;
uniform int uFogMode;             // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec4 uFogColor;
uniform vec3 uFogParams;          // density, start, end
out vec4 fragColor;
// How much of the sun reaches this point: 1 in the open, 0 in shadow.
float Sunlight(vec3 n, vec3 l) {
    // Looking the map up a little off the surface keeps lit faces from shadowing themselves.
    float slope = 1.0 - max(dot(n, l), 0.0);
    vec3 p = vWorld + n * uShadowTexel * (1.0 + 2.0 * slope);
    vec4 s = uWorldToShadow * vec4(p, 1.0);
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
    float ref = s.z - 0.0002;
    if (uShadowSoft == 0) return texture(uShadowMap, vec3(s.xy, ref));
    float step = 1.0 / float(textureSize(uShadowMap, 0).x);
    float sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 o = vec2((i & 1) == 0 ? -0.75 : 0.75, i < 2 ? -0.75 : 0.75) * step;
        sum += texture(uShadowMap, vec3(s.xy + o, ref));
    }
    return sum * 0.25;
}
void main() {
    vec4 base = uColor * texture(uTexture, SurfaceUv()) * vColor;
    vec3 rgb = base.rgb;
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        for (int k = 0; k < uLightCount; ++k) {
            int i = uLightIndex[k];
            vec3 l;
            float fade = 1.0;
            if (uLightPosition[i].w == 0.0) {
                l = normalize(uLightPosition[i].xyz);
            } else {
                vec3 d = uLightPosition[i].xyz - vWorld;
                float dist = length(d);
                l = d / max(dist, 1e-4);
                float r = clamp(1.0 - pow(dist / max(uLightColor[i].a, 1e-4), 2.0), 0.0, 1.0);
                fade = r * r;
                if (uLightSpot[i].w > -1.5) {
                    float c = dot(-l, normalize(uLightSpot[i].xyz));
                    fade *= smoothstep(uLightSpot[i].w, mix(uLightSpot[i].w, 1.0, 0.2), c);
                }
            }
            if (i == 0 && uShadowOn != 0 && uReceiveShadows != 0) fade *= Sunlight(n, l);
            light += uLightColor[i].rgb * max(dot(n, l), 0.0) * fade;
        }
        rgb *= light;
    }
    if (uFogMode != 0) {
        float d = length(vWorld - uCameraPosition);
        float f = 1.0;
        if (uFogMode == 1) f = (uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4);
        else if (uFogMode == 2) f = exp(-uFogParams.x * d);
        else f = exp(-pow(uFogParams.x * d, 2.0));
        rgb = mix(uFogColor.rgb, rgb, clamp(f, 0.0, 1.0));
    }
    fragColor = vec4(rgb, base.a);
}
)";

// The sky: a full-screen triangle at the far plane, coloured by the view direction.
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Each pixel's far-plane point is unprojected, divided by w and taken relative to the camera,
// which gives the view direction. For a panorama, +Z lands at u 0.5 and +X at 0.75, while v runs
// from 0 straight down through 0.5 at the horizon to 1 straight up. The texture is tinted by uTop
// alone; uHorizon and uBottom matter only to the gradient. The gradient's exponents below 1 make
// the colour leave the horizon quickly: at dir.y 0.1 the top colour already has a share of about
// 0.25, and at -0.1 the bottom colour about 0.4. uExposure scales both kinds of sky.
inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform float uExposure;
uniform int uTextured;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    vec3 c;
    if (uTextured != 0) {
        float u = atan(dir.x, dir.z) / 6.2831853 + 0.5;
        float v = asin(clamp(dir.y, -1.0, 1.0)) / 3.1415927 + 0.5;
        c = texture(uTexture, vec2(u, v)).rgb * uTop.rgb;
    } else if (dir.y >= 0.0) {
        c = mix(uHorizon.rgb, uTop.rgb, pow(dir.y, 0.6));
    } else {
        c = mix(uHorizon.rgb, uBottom.rgb, pow(-dir.y, 0.4));
    }
    fragColor = vec4(c * uExposure, 1.0);
}
)";

}  // namespace frontend::shaders
