// The geometry behind the generated shapes (MeshShapes.h): a builder for each kind, for
// parameters already checked, and the outline helpers the checks share.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/rendering/Mesh.h"

namespace engine::shape_geometry {

Mesh RoundedBox(const Vector3& size, float radius, int segments);
// A profile of (radius, height) points turned around Y; `name` names the mesh.
Mesh Lathe(std::vector<Vector2> profile, int segments, bool capped, const char* name);
Mesh Torus(float major, float minor, int segments, int sides, float arc);
Mesh Extrusion(std::vector<Vector2> outline, float depth, bool capped);

// The signed area of a closed loop, positive counter-clockwise.
float SignedArea(const std::vector<Vector2>& loop);
// The edges ab and cd cross at a point inside both.
bool SegmentsCross(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d);
// An outline with a closing point equal to the first one loses it.
std::vector<Vector2> OpenLoop(std::vector<Vector2> outline);
// Triangles of a simple counter-clockwise outline by ear clipping (indices into the outline);
// false when it cannot be filled.
bool Triangulate(const std::vector<Vector2>& outline, std::vector<int>& out);

}  // namespace engine::shape_geometry
