/*
 * Gives a filter its mesh and records where that mesh came from. The mesh is taken from the
 * RenderWorld, or built on the spot when there is no world. SetSharedMesh clears the recorded
 * source, so each setter calls it first and notes its own source afterwards. Reflect goes through
 * the same setters and turns the problem text they return into errors.
 */
#include "engine/rendering/MeshFilter.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/rendering/RenderWorld.h"

namespace engine {

namespace {

RenderWorld* RenderWorldOf(const Component& c) {
    // The current world is used only when the component has no object; an object outside a world
    // gives null.
    World* w = c.gameObject() ? c.gameObject()->world() : World::Current();
    return w ? &RenderWorld::Of(*w) : nullptr;
}

std::shared_ptr<Mesh> ShapeMesh(RenderWorld* rw, const MeshShape& shape) {
    if (rw) return rw->Shape(shape);
    if (!shape.Problem().empty())
        return std::make_shared<Mesh>(Mesh::CreatePrimitive(PrimitiveType::Cube));
    return std::make_shared<Mesh>(CreateShapeMesh(shape));
}

}  // namespace

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!owned_) {
        // Editing a copy leaves other users of the shared mesh untouched. The recorded source
        // stays set, but owned_ stops the mesh from counting as unchanging.
        auto copy = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
        if (mesh_) copy->name = mesh_->name + " Instance";
        mesh_ = std::move(copy);
        owned_ = true;
    }
    return mesh_;
}

void MeshFilter::SetPrimitive(PrimitiveType type) {
    RenderWorld* rw = RenderWorldOf(*this);
    SetSharedMesh(rw ? rw->Primitive(type) : std::make_shared<Mesh>(Mesh::CreatePrimitive(type)));
    primitive_ = type;
}

std::string MeshFilter::SetShape(const MeshShape& shape) {
    SetSharedMesh(ShapeMesh(RenderWorldOf(*this), shape));
    shape_ = shape;
    return shape.Problem();
}

std::string MeshFilter::SetMeshAsset(AssetRef<MeshAsset> asset) {
    if (!asset) {
        SetSharedMesh(nullptr);
        return "";
    }
    SetSharedMesh(ShapeMesh(RenderWorldOf(*this), asset->shape));
    asset_ = asset;
    return asset->shape.Problem();
}

void MeshFilter::Reflect(Fields& f) {
    auto report = [this, &f](const char* field, const std::string& problem) {
        if (problem.empty()) return;
        const std::string owner = gameObject() ? gameObject()->name() : std::string("?");
        f.Error(f.path().empty() ? field : f.path() + "." + field,
                "MeshFilter of '" + owner + "': " + problem);
    };
    f.Property(
        "primitive", [this] { return primitive_; },
        [this](std::optional<PrimitiveType> p) {
            // An empty value clears the mesh only if it came from this field. Otherwise it would
            // wipe out one set through another field or in code. The two properties below follow
            // the same rule.
            if (p)
                SetPrimitive(*p);
            else if (primitive_)
                SetSharedMesh(nullptr);
        });
    f.Property(
        "shape", [this] { return shape_; },
        [this, report](std::optional<MeshShape> s) {
            if (s)
                report("shape", SetShape(*s));
            else if (shape_)
                SetSharedMesh(nullptr);
        });
    f.Property(
        "mesh", [this] { return asset_; },
        [this, report](AssetRef<MeshAsset> a) {
            if (a) {
                std::string problem = SetMeshAsset(a);
                // The asset's path is added because the bad parameters are in the asset, not in
                // this filter.
                if (!problem.empty()) problem = "mesh '" + a->path() + "': " + problem;
                report("mesh", problem);
            } else if (asset_) {
                SetSharedMesh(nullptr);
            }
        });
}

LUMORA_REGISTER_COMPONENT(MeshFilter);

}  // namespace engine
