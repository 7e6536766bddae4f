// The one vertex layout every mesh, sprite, line and particle is drawn with.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Mesh;
}

namespace frontend {

struct GpuVertex {
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 normal{0, 1, 0};
    engine::Vector2 uv{0, 0};
    engine::Vector4 color{1, 1, 1, 1};
};

struct GpuGeometry {
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// The mesh's vertices with their attributes filled in: normals computed when the mesh has none
// (or a count that does not match), uvs zero and colours white when missing.
GpuGeometry InterleaveMesh(const engine::Mesh& mesh);

}  // namespace frontend
