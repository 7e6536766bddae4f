// Holds the mesh a MeshRenderer on the same object draws.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/rendering/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        owned_ = false;
        primitive_.reset();
    }
    // This filter's own copy, made on first use (an empty mesh when there was none); from then
    // on the shared mesh reads the copy too.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

    // Shares the world's copy of a primitive mesh.
    void SetPrimitive(PrimitiveType type);
    // The primitive shown, when the mesh is one.
    std::optional<PrimitiveType> primitive() const { return primitive_; }

    void Reflect(Fields& f) override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
    std::optional<PrimitiveType> primitive_;
};

}  // namespace engine
