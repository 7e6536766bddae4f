// How a material (with a renderer's property block over it) is drawn: its colour, texture and
// texture placement, whether light falls on it and whether it blends with what lies behind.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {
class Material;
class MaterialPropertyBlock;
class Texture;
}  // namespace engine

namespace frontend {

struct Surface {
    engine::Color color{1, 1, 1, 1};
    std::shared_ptr<engine::Texture> texture;
    engine::Vector4 textureST{1, 1, 0, 0};  // scale in xy, offset in zw
    // Above 0: the texture repeats every this many metres of world position, projected along
    // the face's main axis, instead of following the mesh's UVs.
    float tileSize = 0;
    bool lit = true;
    bool transparent = false;
    int queue = 2000;
    bool receiveShadows = true;  // the renderer's own flag
};

// The material float that sets Surface::tileSize.
inline constexpr std::string_view kTileSize = "_TileSize";

// Queues from here on are drawn after the opaque ones, blended and back to front.
inline constexpr int kFirstTransparentQueue = 2500;

// Unlit: shaders named for flat colour, sprites, particles, UI or sky. Transparent: a queue of
// kFirstTransparentQueue or more, or a shader named for blending.
bool ShaderIsUnlit(std::string_view shader);
bool ShaderBlends(std::string_view shader);

// A null material draws plain white. Block values win over the material's.
Surface ResolveSurface(const engine::Material* material,
                       const engine::MaterialPropertyBlock* block);

}  // namespace frontend
