// The triangles an Image draws, in its rectangle's own space, with texture coordinates: whole,
// nine-sliced, tiled, or filled part way (horizontally, vertically or radially).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace frontend {

struct UiVertex {
    engine::Vector2 position{0, 0};
    engine::Vector2 uv{0, 0};  // v up, as the textures are stored
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    void AddQuad(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 uv0, engine::Vector2 uv1);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
};

struct ImageShape {
    engine::Rect rect;            // where it is drawn (own space)
    engine::Rect uv{0, 0, 1, 1};  // the sprite's part of its texture
    // Nine-slice borders: left, bottom, right, top, in own-space units and in uv units.
    engine::Vector4 border{0, 0, 0, 0};
    engine::Vector4 borderUv{0, 0, 0, 0};
    engine::Vector2 tileSize{0, 0};  // the sprite's size in own-space units
    engine::Image::Type type = engine::Image::Type::Simple;
    engine::Image::FillMethod fillMethod = engine::Image::FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
};

UiMesh BuildImageMesh(const ImageShape& shape);

}  // namespace frontend
