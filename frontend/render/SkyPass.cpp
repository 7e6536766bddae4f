/*
 * Reduces a sky material to three colours and an exposure, then draws them, or the material's
 * texture, as one full-screen triangle at the far depth. Draw and FogColorOf both go through
 * SkyColorsOf, so fog taken from the sky has the gradient's horizon colour. Build must have
 * succeeded before Draw.
 */
#include "frontend/render/SkyPass.h"

#include <initializer_list>
#include <string_view>

#include "engine/rendering/Material.h"
#include "engine/rendering/RenderWorld.h"
#include "frontend/gl/TextureCache.h"
#include "frontend/render/Shaders.h"

namespace frontend {

namespace {

// The first name present wins, so the list's order is its priority. `out` stays untouched when
// none is found, which lets the defaults in SkyColors survive.
bool FirstColor(const engine::Material& m, std::initializer_list<std::string_view> names,
                engine::Color& out) {
    for (std::string_view n : names)
        if (m.properties().HasColor(n)) {
            out = m.properties().GetColor(n);
            return true;
        }
    return false;
}

engine::Vector4 V(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

SkyColors SkyColorsOf(const engine::Material& m) {
    SkyColors s;
    const bool hasTop =
        FirstColor(m, {"_SkyColor", "_TopColor", "_SkyTint", "_Tint", "_Color"}, s.top);
    const bool hasBottom = FirstColor(m, {"_GroundColor", "_BottomColor"}, s.bottom);
    if (hasTop && !hasBottom) s.bottom = s.top * 0.6f;
    // The midpoint replaces the default horizon only if the material named a top or bottom. A top
    // of 1.0 alone gives a bottom of 0.6 and a horizon of 0.8.
    if (!FirstColor(m, {"_HorizonColor"}, s.horizon) && (hasTop || hasBottom))
        s.horizon = engine::Color::Lerp(s.top, s.bottom, 0.5f);
    s.top.a = s.horizon.a = s.bottom.a = 1;
    if (m.properties().HasFloat("_Exposure")) s.exposure = m.GetFloat("_Exposure");
    return s;
}

engine::Color FogColorOf(const engine::RenderSettingsState& settings) {
    if (!settings.fogColorFromSky || !settings.skybox) return settings.fogColor;
    const SkyColors sky = SkyColorsOf(*settings.skybox);
    engine::Color c = sky.horizon * sky.exposure;
    c.a = 1;
    return c;
}

SkyPass::~SkyPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SkyPass::Build(std::string* error) {
    if (!program_.Build(shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
    program_.Use();
    program_.Set("uTexture", 0);
    glUseProgram(0);
    // The triangle's corners come from gl_VertexID, but a core profile still needs a vertex array
    // bound to draw.
    glGenVertexArrays(1, &vao_);
    return true;
}

void SkyPass::Draw(const engine::Material& material, const engine::Matrix4x4& viewProjection,
                   engine::Vector3 cameraPosition) {
    const SkyColors colors = SkyColorsOf(material);
    std::shared_ptr<engine::Texture> texture = material.mainTexture();
    if (!texture) texture = material.GetTexture("_Tex");
    const TextureInfo tex = textures_.Get(texture.get());
    program_.Use();
    program_.Set("uInverseViewProjection", glm::inverse(viewProjection));
    program_.Set("uCameraPosition", cameraPosition);
    program_.Set("uTop", V(colors.top));
    program_.Set("uHorizon", V(colors.horizon));
    program_.Set("uBottom", V(colors.bottom));
    program_.Set("uExposure", colors.exposure);
    program_.Set("uTextured", tex.loaded ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex.id);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // The triangle sits at depth exactly 1, so it passes against a buffer cleared to 1 only with
    // less-or-equal.
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace frontend
