// The sand pit's deformable ground: a grid of depths over its x-z extent, carved by spherical
// digs. Its box collider (on the "Sand" layer) is what the dig ray meets.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace game {

class SandTerrain : public engine::Behaviour {
public:
    // Extent from the object's position: x and z across, y the sand's depth.
    engine::Vector3 size{4, 0.5f, 4};
    float cellSize = 0.1f;
    // Whether the terrain draws itself; the pit switches it off and shows the kit's meshes.
    bool drawTreesAndFoliage = true;

    // Removes sand within `radius` of `center`, scaled by `opacity` (0 removes nothing).
    void Carve(const engine::Vector3& center, float radius, float opacity);
    void Clear();
    // How deep the sand is dug at a world point (0 where untouched or outside).
    float DugDepthAt(const engine::Vector3& world) const;
    int CellsX() const;
    int CellsZ() const;

    void Reflect(engine::Fields& f) override;

private:
    void EnsureGrid();
    std::vector<float> _dug;  // per cell, metres below the surface
};

}  // namespace game
