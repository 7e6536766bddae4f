// Holds the mesh a MeshRenderer on the same object draws: a primitive, a generated shape, a
// mesh asset (a named shape) or a mesh made in code.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshAsset.h"
#include "engine/rendering/MeshShapes.h"

namespace engine {

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        owned_ = false;
        primitive_.reset();
        shape_.reset();
        asset_ = nullptr;
    }
    // This filter's own copy, made on first use (an empty mesh when there was none); from then
    // on the shared mesh reads the copy too.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

    // Shares the world's copy of a primitive mesh.
    void SetPrimitive(PrimitiveType type);
    // The primitive shown, when the mesh is one.
    std::optional<PrimitiveType> primitive() const { return primitive_; }

    // Shares the world's mesh of a generated shape (equal shapes share one mesh). A shape with
    // bad parameters shows a unit cube instead and returns what is wrong ("" when fine).
    std::string SetShape(const MeshShape& shape);
    const std::optional<MeshShape>& shape() const { return shape_; }
    // The same through a mesh asset.
    std::string SetMeshAsset(AssetRef<MeshAsset> asset);
    AssetRef<MeshAsset> meshAsset() const { return asset_; }

    // The mesh is one the world shares and nobody edits (a primitive or a shape): the
    // front-end uploads it once.
    bool sharesUnchangingMesh() const {
        return !owned_ && mesh_ && (primitive_ || shape_ || asset_);
    }

    void Reflect(Fields& f) override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
    std::optional<PrimitiveType> primitive_;
    std::optional<MeshShape> shape_;
    AssetRef<MeshAsset> asset_;
};

}  // namespace engine
