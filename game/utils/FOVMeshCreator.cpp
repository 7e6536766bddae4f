/*
 * Generates a flat wedge on the object's local ground plane and writes it into the mesh of its
 * filter. Start only makes sure the filter, renderer and material are in place; the shape appears
 * when BuildMesh is called, and later changes to the fields need another call. The working arrays
 * are members that each build refills.
 */
#include "game/utils/FOVMeshCreator.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderAssets.h"

namespace game {

LUMORA_REGISTER_COMPONENT(FOVMeshCreator);
LUMORA_REGISTER_OPERATION(FOVMeshCreator, BuildMesh);

namespace {
// Far more triangles than any wedge needs, and the count stays within an int.
constexpr float kMaxSegments = 100000;
}  // namespace

void FOVMeshCreator::Start() {
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<engine::MeshRenderer>();
    renderer->SetMaterialAsset(mat);
    _myMesh = filter->mesh();
}

void FOVMeshCreator::BuildMesh() {
    // Covers a call that comes before Start, when no mesh has been fetched yet.
    if (!_myMesh) {
        auto* filter = GetComponent<engine::MeshFilter>();
        if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
        _myMesh = filter->mesh();
    }
    // Emptied first so that old triangles never refer to vertices a smaller rebuild no longer has.
    _myMesh->Clear();

    // Angles run from +X toward +Z, so 90 is forward. A half-angle of 45 with 10 segments starts
    // at 45 and steps by 9, ending at 135.
    _actualAngle = 90 - angle;
    _segmentAngle = segments != 0 ? 2 * angle / segments : 0;
    // No triangles for zero, negative or unreadable counts.
    int count = segments >= 1 ? static_cast<int>(std::min(segments, kMaxSegments)) : 0;
    size_t n = static_cast<size_t>(count) * 3;
    // Three slots per triangle, so 10 segments give 30. Assigning also resets values left by an
    // earlier build, and slot 0 stays at the origin as the tip.
    _verts.assign(n, engine::Vector3(0, 0, 0));
    _normals.assign(n, engine::Vector3(0, 1, 0));
    _triangles.assign(n, 0);
    _uvs.assign(n, engine::Vector2(0, 0));

    for (int t = 0; t < count; ++t) {
        float a = (_actualAngle + t * _segmentAngle) * engine::Mathf::Deg2Rad;
        float b = a + _segmentAngle * engine::Mathf::Deg2Rad;
        size_t i = static_cast<size_t>(t) * 3;
        _verts[i + 1] = {std::cos(a) * radius, 0, std::sin(a) * radius};
        _verts[i + 2] = {std::cos(b) * radius, 0, std::sin(b) * radius};
        // Every triangle shares vertex 0.
        _triangles[i] = 0;
        // The far corner comes before the near one, which winds the triangle clockwise seen from
        // above, the side the normals face.
        _triangles[i + 1] = static_cast<int>(i + 2);
        _triangles[i + 2] = static_cast<int>(i + 1);
    }
    for (size_t i = 0; i < n; ++i)
        _uvs[i] = {_verts[i].x, _verts[i].z};

    _myMesh->SetVertices(_verts);
    _myMesh->SetNormals(_normals);
    _myMesh->SetTriangles(_triangles);
    _myMesh->SetUVs(_uvs);
}

void FOVMeshCreator::Reflect(engine::Fields& f) {
    f("angle", angle)("mat", mat)("radius", radius)("segments", segments);
}

}  // namespace game
