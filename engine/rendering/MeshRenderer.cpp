/*
 * Looks up the MeshFilter on the same object at each call and caches nothing, so a replaced mesh
 * is seen at once. Without a mesh the bounds are default ones.
 */
#include "engine/rendering/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/MeshFilter.h"

namespace engine {

const Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    const Mesh* m = mesh();
    return m ? m->bounds() : Bounds();
}

LUMORA_REGISTER_COMPONENT(MeshRenderer);

}  // namespace engine
