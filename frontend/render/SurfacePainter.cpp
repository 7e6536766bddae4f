/*
 * Draws meshes with one shader program, sending state in two layers: Begin uploads what holds for
 * a whole camera, and each draw adds its model matrix, colour and texture. Build has to succeed
 * before Begin, and Begin has to run before the draws. Begin also keeps two things the draws need
 * later: the capped light list, from which each shape picks its lights, and the fog mode, which
 * DrawFlat switches off and puts back.
 */
#include "frontend/render/SurfacePainter.h"

#include <algorithm>
#include <cstdio>

#include "engine/rendering/RenderWorld.h"
#include "frontend/gl/GpuMesh.h"
#include "frontend/render/Shaders.h"
#include "frontend/render/SkyPass.h"

namespace frontend {

SurfacePainter::SurfacePainter(TextureCache& textures) : textures_(textures) {}

bool SurfacePainter::Build(std::string* error) {
    if (!program_.Build(shaders::kSurfaceVertex, shaders::kSurfaceFragment, error)) return false;
    program_.Use();
    // A sampler uniform holds a texture unit number, and the program remembers it, so setting it
    // once is enough: unit 0 for the surface's texture, unit 1 for the shadow map.
    program_.Set("uTexture", 0);
    program_.Set("uShadowMap", 1);
    glUseProgram(0);
    return true;
}

void SurfacePainter::Begin(const ViewSetup& view, const LightSet& lights,
                           const engine::RenderSettingsState* settings, const ShadowMap* shadow) {
    view_ = view;
    program_.Use();
    program_.Set("uViewProjection", view.viewProjection);
    program_.Set("uCameraPosition", view.cameraPosition);
    program_.Set("uViewportSize", view.viewportSize);
    program_.Set("uPixelOffset", engine::Vector2(0, 0));
    program_.Set("uAmbientSky", lights.ambientSky);
    program_.Set("uAmbientGround", lights.ambientGround);
    // Lights past kMaxLights are dropped in list order. The kept copy has the same indices as the
    // uniform arrays filled below, so an index picked from lights_ later names the same light in
    // the shader.
    const int count = static_cast<int>(std::min<size_t>(lights.lights.size(), shaders::kMaxLights));
    lights_.assign(lights.lights.begin(), lights.lights.begin() + count);
    for (int i = 0; i < count; ++i) {
        const GpuLight& l = lights.lights[static_cast<size_t>(i)];
        // The longest name, "uLightPosition[%d]", fits in 32 bytes for any int the index could
        // hold.
        char name[32];
        std::snprintf(name, sizeof name, "uLightPosition[%d]", i);
        program_.Set(name, l.position);
        std::snprintf(name, sizeof name, "uLightColor[%d]", i);
        program_.Set(name, l.color);
        std::snprintf(name, sizeof name, "uLightSpot[%d]", i);
        program_.Set(name, l.spot);
    }
    // Sampling needs a map that is present, active and backed by a texture. Otherwise the flag
    // goes to 0 and the remaining shadow uniforms are not updated.
    const bool shadowed = shadow && shadow->active && shadow->texture != 0;
    program_.Set("uShadowOn", shadowed ? 1 : 0);
    if (shadow && shadow->texture != 0) {
        // The unit stays bound to a depth texture whether or not the map is in use, as the
        // shadow sampler needs.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadow->texture);
        // Unit 0 becomes active again so that later texture binds do not replace the shadow map on
        // unit 1.
        glActiveTexture(GL_TEXTURE0);
    }
    if (shadowed) {
        program_.Set("uWorldToShadow", shadow->worldToShadow);
        program_.Set("uShadowTexel", shadow->texelWorld);
        program_.Set("uShadowSoft", shadow->soft ? 1 : 0);
    }
    // Mode 0 means no fog, and it stays 0 when there are no settings or fog is off. Colour and
    // distances are then left as they were.
    int fogMode = 0;
    if (settings && settings->fog) {
        switch (settings->fogMode) {
            case engine::FogMode::Linear:
                fogMode = 1;
                break;
            case engine::FogMode::Exponential:
                fogMode = 2;
                break;
            case engine::FogMode::ExponentialSquared:
                fogMode = 3;
                break;
        }
        const engine::Color c = FogColorOf(*settings);
        program_.Set("uFogColor", engine::Vector4(c.r, c.g, c.b, c.a));
        program_.Set("uFogParams", engine::Vector3(settings->fogDensity, settings->fogStartDistance,
                                                   settings->fogEndDistance));
    }
    program_.Set("uFogMode", fogMode);
    fogMode_ = fogMode;
}

void SurfacePainter::SetModel(const engine::Matrix4x4& model) {
    // Other passes (the sky) may come between a camera's draws.
    program_.Use();
    program_.Set("uModel", model);
    // Normals need the inverse transpose to stay perpendicular under uneven scale: a model scaled
    // by (2, 1, 1) scales normals by (0.5, 1, 1).
    program_.Set("uNormalMatrix", glm::mat3(glm::transpose(glm::inverse(model))));
    // A mirrored object turns its triangles' winding around.
    glFrontFace(glm::determinant(model) < 0 ? GL_CCW : GL_CW);
}

// Sends the indices of the lights this draw uses. Without bounds that is every light in lights_,
// and since Begin capped the list at kMaxLights, the fixed array cannot overflow.
void SurfacePainter::SetLightsReaching(const engine::Bounds* reach) {
    int indices[shaders::kMaxLights];
    int count = static_cast<int>(lights_.size());
    if (reach) {
        count = LightsReaching(lights_, *reach, indices, shaders::kMaxLights);
    } else {
        for (int i = 0; i < count; ++i)
            indices[i] = i;
    }
    program_.Set("uLightCount", count);
    if (count > 0) glUniform1iv(program_.Location("uLightIndex"), count, indices);
}

void SurfacePainter::Draw(const GpuMesh& mesh, const engine::Matrix4x4& model,
                          const Surface& surface, const engine::Bounds* reach) {
    DrawWith(mesh, model, surface, textures_.Get(surface.texture.get()), reach);
}

void SurfacePainter::DrawWith(const GpuMesh& mesh, const engine::Matrix4x4& model,
                              const Surface& surface, const TextureInfo& texture,
                              const engine::Bounds* reach) {
    SetModel(model);
    // An unlit surface skips the search for lights; the light count of an earlier draw stays in
    // the program, with uLit set to 0.
    if (surface.lit) SetLightsReaching(reach);
    const engine::Color c = surface.color;
    program_.Set("uColor", engine::Vector4(c.r, c.g, c.b, c.a));
    program_.Set("uLit", surface.lit ? 1 : 0);
    program_.Set("uReceiveShadows", surface.receiveShadows ? 1 : 0);
    program_.Set("uTexST", surface.textureST);
    // A negative tile size is treated as 0, which selects the mesh's own UVs.
    program_.Set("uTileSize", std::max(surface.tileSize, 0.0f));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    mesh.Draw();
}

// Fills a mesh with one colour: white texture, no lighting, no fog, and an offset in pixels for
// the outline.
void SurfacePainter::DrawFlat(const GpuMesh& mesh, const engine::Matrix4x4& model,
                              engine::Color color, engine::Vector2 pixelOffset) {
    SetModel(model);
    program_.Set("uColor", engine::Vector4(color.r, color.g, color.b, color.a));
    program_.Set("uLit", 0);
    program_.Set("uTexST", engine::Vector4(1, 1, 0, 0));
    program_.Set("uTileSize", 0.0f);
    program_.Set("uPixelOffset", pixelOffset);
    program_.Set("uFogMode", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.white().id);
    mesh.Draw();
    // DrawWith does not set the pixel offset or the fog mode, so both are put back here; without
    // this the next surface would be shifted and drawn without fog. The other uniforms changed
    // above are rewritten by each DrawWith.
    program_.Set("uPixelOffset", engine::Vector2(0, 0));
    program_.Set("uFogMode", fogMode_);
}

}  // namespace frontend
