// Meshes generated from a few parameters, for content that wants more than the unit primitives:
// rounded boxes, cylinders and cones, tori, lathed profiles and extruded outlines. Surfaces are
// smooth where the shape is and hard at caps and sharp turns of a profile; triangles wind
// clockwise seen from outside, like the primitives.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/rendering/Mesh.h"

namespace engine {

class Fields;

enum class ShapeKind { RoundedBox, Cylinder, Torus, Lathe, Extrusion };
LUMORA_ENUM(ShapeKind, RoundedBox, Cylinder, Torus, Lathe, Extrusion)

// The parameters of one generated shape; each kind reads only its own fields.
//   RoundedBox: size, radius (of every edge and corner), segments per rounded edge (default 4);
//               centred on the origin. Radius 0 is a plain box.
//   Cylinder:   radiusBottom, radiusTop (0 for a cone), height, segments around (default 16),
//               capped; centred on the origin along Y.
//   Torus:      majorRadius, minorRadius, segments around Y (default 16), sides around the
//               tube (default 8), arc in degrees (below 360 an arc centred on +X, capped at its
//               ends); lies in XZ around the origin.
//   Lathe:      profile of (radius, height) points turned around Y, from the bottom up along
//               the outside (the other way round is turned round), segments around (default
//               16), capped: ends of the profile off the axis are closed by flat discs.
//   Extrusion:  profile: a simple outline in XY (either winding), pushed along Z by depth
//               (centred on z 0), capped: front and back faces.
// Profiles turn hard where they bend by more than 40 degrees, and are smooth elsewhere.
struct MeshShape {
    ShapeKind kind = ShapeKind::RoundedBox;
    Vector3 size{1, 1, 1};
    float radius = 0.1f;
    float radiusBottom = 0.5f;
    float radiusTop = 0.5f;
    float height = 1;
    float majorRadius = 0.4f;
    float minorRadius = 0.1f;
    float arc = 360;
    int sides = 8;
    std::vector<Vector2> profile;
    float depth = 0.1f;
    bool capped = true;
    std::optional<int> segments;  // empty: the kind's default

    static MeshShape RoundedBox(const Vector3& size, float radius, int segments = 4);
    static MeshShape Cylinder(float radiusBottom, float radiusTop, float height, int segments = 16,
                              bool capped = true);
    static MeshShape Torus(float majorRadius, float minorRadius, int segments = 16, int sides = 8,
                           float arc = 360);
    static MeshShape Lathe(std::vector<Vector2> profile, int segments = 16, bool capped = true);
    static MeshShape Extrusion(std::vector<Vector2> outline, float depth, bool capped = true);

    int segmentCount() const;
    // What is wrong with the parameters ("" when the shape can be built).
    std::string Problem() const;
    // A text equal for equal shapes and different otherwise: the key meshes are shared by.
    std::string Key() const;

    void Reflect(Fields& f);
};

// The shape's mesh, named after its kind; a shape with a problem gives an empty mesh.
Mesh CreateShapeMesh(const MeshShape& shape);

}  // namespace engine
