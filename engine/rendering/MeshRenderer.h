// Draws the mesh of the MeshFilter on its object with its materials.
#pragma once

#include "engine/rendering/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    // The mesh of the object's MeshFilter, or null.
    const Mesh* mesh() const;
    Bounds localBounds() const override;
};

}  // namespace engine
