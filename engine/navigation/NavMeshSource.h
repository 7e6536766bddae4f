// Marks an object (and, by default, its children) as geometry the navigation mesh is baked from:
// walkable ground, or obstacles that block the space they fill (area NotWalkable). The mesh reads
// the sources' colliders (solid ones; triggers and character controllers are skipped) and mesh
// renderers when it is baked, so moving them afterwards changes nothing until the next bake.
// An object that carries a NavMeshObstacle is left out: it moves, and its carving stands for it.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/navigation/NavMeshArea.h"

namespace engine {

class NavMeshGeometry;

enum class NavMeshSourceGeometry { Colliders, Renderers, Both };
LUMORA_ENUM(NavMeshSourceGeometry, Colliders, Renderers, Both)

class NavMeshSource : public Behaviour {
public:
    int area() const { return area_; }
    // Areas outside 0-15 are refused with a warning.
    void SetArea(int area);
    bool includeChildren = true;
    NavMeshSourceGeometry geometry = NavMeshSourceGeometry::Both;

    // Adds the triangles of this source's enabled colliders and renderers.
    void Collect(NavMeshGeometry& out) const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override;

private:
    void CollectObject(const GameObject& go, NavMeshGeometry& out) const;
    int area_ = NavMeshArea::Walkable;
};

}  // namespace engine
