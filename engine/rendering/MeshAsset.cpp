#include "engine/rendering/MeshAsset.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// A shape with bad parameters is reported by each filter that draws it (naming its object),
// so one bad profile does not take the other meshes of its file down with it.
void MeshAsset::Reflect(Fields& f) {
    f("shape", shape);
}

namespace {
[[maybe_unused]] const bool kMesh = TypeRegistry::Get().RegisterAsset<MeshAsset>("Mesh");
}  // namespace

}  // namespace engine
