/*
 * Merges a mesh's separate attribute arrays into one array of vertices and copies its triangle
 * indices, in the form GpuMesh uploads. The source mesh is not changed: missing normals are
 * computed on a temporary one.
 */
#include "frontend/gl/GpuVertex.h"

#include "engine/rendering/Mesh.h"

namespace frontend {

GpuGeometry InterleaveMesh(const engine::Mesh& mesh) {
    GpuGeometry out;
    const auto& positions = mesh.vertices();
    const size_t n = positions.size();
    // Normals are needed for lighting; a mesh built at run time often has none.
    engine::Mesh withNormals;
    // May be redirected to withNormals, which is declared outside the branch so that it outlives
    // the loop.
    const std::vector<engine::Vector3>* normals = &mesh.normals();
    if (normals->size() != n) {
        withNormals.SetVertices(positions);
        withNormals.SetTriangles(mesh.triangles());
        withNormals.RecalculateNormals();
        normals = &withNormals.normals();
    }
    const auto& uv = mesh.uv();
    const auto& colors = mesh.colors();
    // An array is used whole or not at all: 3 uvs for 4 vertices leave every uv at its default.
    const bool hasUv = uv.size() == n, hasColors = colors.size() == n;
    out.vertices.resize(n);
    for (size_t i = 0; i < n; ++i) {
        GpuVertex& v = out.vertices[i];
        v.position = positions[i];
        if (normals->size() == n) v.normal = (*normals)[i];
        if (hasUv) v.uv = uv[i];
        if (hasColors) v.color = colors[i].ToVector4();
    }
    out.indices.reserve(mesh.triangles().size());
    for (int index : mesh.triangles())
        out.indices.push_back(static_cast<std::uint32_t>(index));
    return out;
}

}  // namespace frontend
