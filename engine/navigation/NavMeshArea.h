// Area types of the navigation mesh. A polygon carries one area; masks select areas by bit
// (bit i for area i). Polygon flags are 16 bits wide, so areas run 0-15.
#pragma once

namespace engine {

struct NavMeshArea {
    static constexpr int Walkable = 0;
    // Geometry of this area blocks the space it fills and is never walked on.
    static constexpr int NotWalkable = 1;
    static constexpr int kCount = 16;
    static constexpr int AllAreas = -1;

    static constexpr int MaskOf(int area) { return 1 << area; }
    static constexpr bool Valid(int area) { return area >= 0 && area < kCount; }
};

}  // namespace engine
