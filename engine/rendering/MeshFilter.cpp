#include "engine/rendering/MeshFilter.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/rendering/RenderWorld.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!owned_) {
        auto copy = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
        if (mesh_) copy->name = mesh_->name + " Instance";
        mesh_ = std::move(copy);
        owned_ = true;
    }
    return mesh_;
}

void MeshFilter::SetPrimitive(PrimitiveType type) {
    World* w = gameObject() ? gameObject()->world() : World::Current();
    SetSharedMesh(w ? RenderWorld::Of(*w).Primitive(type)
                    : std::make_shared<Mesh>(Mesh::CreatePrimitive(type)));
    primitive_ = type;
}

void MeshFilter::Reflect(Fields& f) {
    f.Property(
        "primitive", [this] { return primitive_; },
        [this](std::optional<PrimitiveType> p) {
            if (p)
                SetPrimitive(*p);
            else if (primitive_)
                SetSharedMesh(nullptr);
        });
}

LUMORA_REGISTER_COMPONENT(MeshFilter);

}  // namespace engine
