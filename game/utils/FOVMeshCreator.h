// Builds a flat fan-shaped mesh: a field-of-view wedge of `angle` degrees either side of the
// local forward axis, `radius` long, in `segments` triangles.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"

namespace engine {
class MaterialAsset;
class Mesh;
}  // namespace engine

namespace game {

class FOVMeshCreator : public engine::Behaviour {
public:
    float angle = 0;  // half-angle, degrees
    engine::AssetRef<engine::MaterialAsset> mat;
    float radius = 0;
    float segments = 10;

    void Start() override;
    // Rebuilds the mesh from the current angle, radius and segments.
    void BuildMesh();

    const std::shared_ptr<engine::Mesh>& mesh() const { return _myMesh; }
    void Reflect(engine::Fields& f) override;

private:
    float _actualAngle = 0;
    std::shared_ptr<engine::Mesh> _myMesh;
    std::vector<engine::Vector3> _normals;
    float _segmentAngle = 0;
    std::vector<int> _triangles;
    std::vector<engine::Vector2> _uvs;
    std::vector<engine::Vector3> _verts;
};

}  // namespace game
