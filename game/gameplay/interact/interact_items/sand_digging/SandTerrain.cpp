/*
 * Stores the sand as a flat array of dug depths, one per cell, laid out row by row along x. Carve
 * lowers the cells under a sphere and DugDepthAt reads them back with the same indexing. The array
 * is created by the first effective carve, and until then every query gives 0.
 */
#include "game/gameplay/interact/interact_items/sand_digging/SandTerrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

int SandTerrain::CellsX() const {
    // Rounded up so that a partial cell at the edge is still covered: 4 / 0.1 gives 40 cells. A
    // cell size of 0 or less makes the whole side one cell.
    return cellSize > 0 ? std::max(1, static_cast<int>(std::ceil(size.x / cellSize))) : 1;
}

int SandTerrain::CellsZ() const {
    return cellSize > 0 ? std::max(1, static_cast<int>(std::ceil(size.z / cellSize))) : 1;
}

void SandTerrain::EnsureGrid() {
    const auto cells = static_cast<std::size_t>(CellsX()) * static_cast<std::size_t>(CellsZ());
    // A changed cell count starts a fresh grid and drops the old depths, since their indexes would
    // no longer fit.
    if (_dug.size() != cells) _dug.assign(cells, 0);
}

void SandTerrain::Carve(const engine::Vector3& center, float radius, float opacity) {
    if (radius <= 0 || opacity <= 0) return;
    EnsureGrid();
    const engine::Vector3 origin = transform()->position();
    const float top = origin.y + size.y;
    const float cell = cellSize > 0 ? cellSize : size.x;
    for (int z = 0; z < CellsZ(); ++z) {
        for (int x = 0; x < CellsX(); ++x) {
            const float cx = origin.x + (static_cast<float>(x) + 0.5f) * cell;
            const float cz = origin.z + (static_cast<float>(z) + 0.5f) * cell;
            const float dx = cx - center.x;
            const float dz = cz - center.z;
            const float d2 = dx * dx + dz * dz;
            // Skipping cells outside the circle also keeps the square root below from getting a
            // negative value.
            if (d2 > radius * radius) continue;
            // The sphere's lowest point under this cell, measured from the surface.
            const float bottom = center.y - std::sqrt(radius * radius - d2);
            // For a centre on the surface and radius 0.3, a cell 0.18 away gets sqrt(0.09 -
            // 0.0324) = 0.24 at full opacity. The clamp stops at the sand's full depth.
            const float depth = std::clamp((top - bottom) * opacity, 0.0f, size.y);
            float& dug = _dug[static_cast<std::size_t>(z) * static_cast<std::size_t>(CellsX()) +
                              static_cast<std::size_t>(x)];
            // Keeping the maximum means overlapping digs do not add up, and replaying a saved dig
            // once restores its depth.
            dug = std::max(dug, depth);
        }
    }
}

void SandTerrain::Clear() {
    _dug.assign(_dug.size(), 0);
}

float SandTerrain::DugDepthAt(const engine::Vector3& world) const {
    if (_dug.empty() || cellSize <= 0) return 0;
    const engine::Vector3 origin = transform()->position();
    // Floor is needed because a plain cast rounds towards zero: -0.5 would become cell 0, not -1,
    // and pass the range test.
    const int x = static_cast<int>(std::floor((world.x - origin.x) / cellSize));
    const int z = static_cast<int>(std::floor((world.z - origin.z) / cellSize));
    if (x < 0 || z < 0 || x >= CellsX() || z >= CellsZ()) return 0;
    return _dug[static_cast<std::size_t>(z) * static_cast<std::size_t>(CellsX()) +
                static_cast<std::size_t>(x)];
}

void SandTerrain::Reflect(engine::Fields& f) {
    f("size", size)("cellSize", cellSize)("drawTreesAndFoliage", drawTreesAndFoliage);
}

LUMORA_REGISTER_COMPONENT(SandTerrain);

}  // namespace game
