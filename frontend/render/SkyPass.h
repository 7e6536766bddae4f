// Draws the scene's sky material behind everything: a gradient from its colours, or its
// texture as a panorama around the viewer.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "frontend/gl/GlProgram.h"

namespace engine {
class Material;
struct RenderSettingsState;
}  // namespace engine

namespace frontend {

class TextureCache;

struct SkyColors {
    engine::Color top{0.45f, 0.62f, 0.85f, 1};
    engine::Color horizon{0.80f, 0.86f, 0.92f, 1};
    engine::Color bottom{0.36f, 0.34f, 0.32f, 1};
    float exposure = 1;
};

// The gradient a sky material asks for: "_SkyColor" / "_TopColor" / "_SkyTint" / "_Tint" /
// "_Color" on top, "_HorizonColor" at the horizon (else between top and bottom), "_GroundColor"
// / "_BottomColor" below (else a darker top), "_Exposure" as a brightness factor.
SkyColors SkyColorsOf(const engine::Material& material);
// The fog's colour: the settings' own, or the sky's horizon (as bright as the sky draws it) when
// they take it from a sky they have.
engine::Color FogColorOf(const engine::RenderSettingsState& settings);

class SkyPass {
public:
    explicit SkyPass(TextureCache& textures) : textures_(textures) {}
    ~SkyPass();
    bool Build(std::string* error);
    void Draw(const engine::Material& material, const engine::Matrix4x4& viewProjection,
              engine::Vector3 cameraPosition);

private:
    TextureCache& textures_;
    GlProgram program_;
    GLuint vao_ = 0;
};

}  // namespace frontend
