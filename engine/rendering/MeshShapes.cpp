/*
 * Describes generated shapes by their parameters, checks them and turns them into meshes. The
 * factories fill in the fields of one kind, Problem returns the first fault as text or an empty
 * string, and Key writes the parameters as one line of text. CreateShapeMesh asks Problem first
 * and then passes the numbers to shape_geometry. A parameter added to a kind has to be handled in
 * Problem, Key, Reflect and CreateShapeMesh alike.
 */
#include "engine/rendering/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Fields.h"
#include "engine/rendering/ShapeGeometry.h"

namespace engine {

namespace {

using shape_geometry::OpenLoop;
using shape_geometry::SegmentsCross;
using shape_geometry::SignedArea;

constexpr int kMaxSegments = 256;
// This also bounds the pairwise edge test in OutlineProblem, which at 1024 points compares about
// half a million pairs.
constexpr std::size_t kMaxProfilePoints = 1024;

bool Finite(float f) {
    return std::isfinite(f);
}

// The stream's default of six significant digits is enough for messages; Key sets its own
// precision to tell close values apart.
std::string Num(float f) {
    std::ostringstream s;
    s << f;
    return s.str();
}

// With loop set, the last point is also compared with the first, since an edge joins them.
std::string ProfileProblem(const std::vector<Vector2>& points, std::size_t least, bool loop) {
    if (points.size() < least)
        return "the profile needs at least " + std::to_string(least) + " points, has " +
               std::to_string(points.size());
    if (points.size() > kMaxProfilePoints)
        return "the profile has more than " + std::to_string(kMaxProfilePoints) + " points";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!Finite(points[i].x) || !Finite(points[i].y))
            return "profile point " + std::to_string(i) + " is not a number";
        // next is 0 only for the last point, which is how an open profile skips the closing edge.
        // If the next point is not finite, the distance test is false and that point is reported
        // on its own turn.
        const std::size_t next = i + 1 < points.size() ? i + 1 : 0;
        if ((next != 0 || loop) && glm::distance(points[i], points[next]) <= 1e-6f)
            return "profile points " + std::to_string(i) + " and " + std::to_string(next) +
                   " are the same";
    }
    return "";
}

// Both ends of the range are allowed, so least and 256 pass.
std::string SegmentsProblem(int segments, int least, const char* what = "segments") {
    if (segments < least)
        return std::string(what) + " must be at least " + std::to_string(least) + ", is " +
               std::to_string(segments);
    if (segments > kMaxSegments)
        return std::string(what) + " must be at most " + std::to_string(kMaxSegments) + ", is " +
               std::to_string(segments);
    return "";
}

std::string OutlineProblem(const std::vector<Vector2>& raw) {
    // The checks run on the opened loop, so the point and edge numbers in messages count along it
    // rather than along the raw list. They go from cheap to costly, and the later ones rely on
    // there being three or more finite, distinct points.
    const std::vector<Vector2> outline = OpenLoop(raw);
    if (std::string p = ProfileProblem(outline, 3, true); !p.empty()) return p;
    if (std::fabs(SignedArea(outline)) <= 1e-10f) return "the outline encloses no area";
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;
            if (SegmentsCross(outline[i], outline[i + 1], outline[j], outline[(j + 1) % n]))
                return "the outline crosses itself (edges " + std::to_string(i) + " and " +
                       std::to_string(j) + ")";
        }
    std::vector<Vector2> turned = outline;
    // Triangulate is given the points in the order of positive area, so an outline drawn the other
    // way round is turned first. The triangles are thrown away; what counts is whether the fill
    // succeeds.
    if (SignedArea(turned) < 0) std::reverse(turned.begin(), turned.end());
    std::vector<int> tris;
    if (!shape_geometry::Triangulate(turned, tris))
        return "the outline could not be filled (does it touch itself?)";
    return "";
}

}  // namespace

// Like the other factories, this checks nothing and leaves the fields of other kinds at their
// defaults; bad values come to light in Problem.
MeshShape MeshShape::RoundedBox(const Vector3& size, float radius, int segments) {
    MeshShape s;
    s.kind = ShapeKind::RoundedBox;
    s.size = size;
    s.radius = radius;
    s.segments = segments;
    return s;
}

MeshShape MeshShape::Cylinder(float radiusBottom, float radiusTop, float height, int segments,
                              bool capped) {
    MeshShape s;
    s.kind = ShapeKind::Cylinder;
    s.radiusBottom = radiusBottom;
    s.radiusTop = radiusTop;
    s.height = height;
    s.segments = segments;
    s.capped = capped;
    return s;
}

MeshShape MeshShape::Torus(float majorRadius, float minorRadius, int segments, int sides,
                           float arc) {
    MeshShape s;
    s.kind = ShapeKind::Torus;
    s.majorRadius = majorRadius;
    s.minorRadius = minorRadius;
    s.segments = segments;
    s.sides = sides;
    s.arc = arc;
    return s;
}

MeshShape MeshShape::Lathe(std::vector<Vector2> profile, int segments, bool capped) {
    MeshShape s;
    s.kind = ShapeKind::Lathe;
    s.profile = std::move(profile);
    s.segments = segments;
    s.capped = capped;
    return s;
}

MeshShape MeshShape::Extrusion(std::vector<Vector2> outline, float depth, bool capped) {
    MeshShape s;
    s.kind = ShapeKind::Extrusion;
    s.profile = std::move(outline);
    s.depth = depth;
    s.capped = capped;
    return s;
}

// Problem, Key and CreateShapeMesh take the count from here, so a cylinder with no count and one
// with 16 have the same key and the same mesh.
int MeshShape::segmentCount() const {
    return segments.value_or(kind == ShapeKind::RoundedBox ? 4 : 16);
}

std::string MeshShape::Problem() const {
    const int seg = segmentCount();
    switch (kind) {
        case ShapeKind::RoundedBox: {
            // Finite has to be tested as well as the range, because a NaN compares false with
            // everything and would get past a test such as size.x <= 0.
            if (!Finite(size.x) || !Finite(size.y) || !Finite(size.z) || size.x <= 0 ||
                size.y <= 0 || size.z <= 0)
                return "size must be positive, is [" + Num(size.x) + ", " + Num(size.y) + ", " +
                       Num(size.z) + "]";
            if (!Finite(radius) || radius < 0)
                return "radius must not be negative, is " + Num(radius);
            // Two roundings have to fit into the shortest side. A box of 2 x 1 x 4 allows a radius
            // of 0.5, and the small tolerance accepts up to about 0.50005, so that a rounding
            // error in an exact half is not rejected.
            const float most = std::min({size.x, size.y, size.z}) * 0.5f;
            if (radius > most * 1.0001f)
                return "radius " + Num(radius) + " is more than half the smallest side (" +
                       Num(most) + ")";
            return SegmentsProblem(seg, 1);
        }
        case ShapeKind::Cylinder:
            if (!Finite(radiusBottom) || !Finite(radiusTop) || radiusBottom < 0 || radiusTop < 0)
                return "radii must not be negative, are " + Num(radiusBottom) + " and " +
                       Num(radiusTop);
            // One radius may be 0, which gives a cone.
            if (radiusBottom <= 0 && radiusTop <= 0)
                return "radiusBottom or radiusTop must be above 0";
            if (!Finite(height) || height <= 0) return "height must be positive, is " + Num(height);
            return SegmentsProblem(seg, 3);
        case ShapeKind::Torus:
            if (!Finite(majorRadius) || majorRadius <= 0)
                return "majorRadius must be positive, is " + Num(majorRadius);
            if (!Finite(minorRadius) || minorRadius <= 0)
                return "minorRadius must be positive, is " + Num(minorRadius);
            // A tube as thick as the ring's radius would reach the centre and close the hole.
            if (minorRadius >= majorRadius)
                return "minorRadius " + Num(minorRadius) + " must be less than majorRadius " +
                       Num(majorRadius);
            if (!Finite(arc) || arc <= 0 || arc > 360)
                return "arc must be above 0 and at most 360 degrees, is " + Num(arc);
            if (std::string p = SegmentsProblem(seg, 3); !p.empty()) return p;
            return SegmentsProblem(sides, 3, "sides");
        case ShapeKind::Lathe: {
            // A lathe profile is an open line, so two points are enough and its ends may coincide.
            if (std::string p = ProfileProblem(profile, 2, false); !p.empty()) return p;
            bool offAxis = false;
            for (std::size_t i = 0; i < profile.size(); ++i) {
                if (profile[i].x < 0)
                    return "profile point " + std::to_string(i) + " has a negative radius (" +
                           Num(profile[i].x) + ")";
                // Points on the axis are allowed, but at least one has to be off it, or turning
                // the profile would sweep no surface.
                offAxis = offAxis || profile[i].x > 0;
            }
            if (!offAxis) return "every profile point lies on the axis";
            return SegmentsProblem(seg, 3);
        }
        case ShapeKind::Extrusion:
            if (!Finite(depth) || depth <= 0) return "depth must be positive, is " + Num(depth);
            return OutlineProblem(profile);
    }
    // A kind outside the enumerators gets a non-empty answer too, so CreateShapeMesh turns it
    // down.
    return "unknown kind";
}

std::string MeshShape::Key() const {
    std::ostringstream s;
    // Nine significant digits are enough to tell any two different floats apart; with fewer, two
    // nearly equal shapes could get the same key.
    s.precision(9);
    s << NameOf(kind);
    switch (kind) {
        case ShapeKind::RoundedBox:
            s << ' ' << size.x << ' ' << size.y << ' ' << size.z << ' ' << radius << ' '
              << segmentCount();
            break;
        case ShapeKind::Cylinder:
            // Radii of 0.5 and 0.25, height 2, no segment count and capped give " 0.5 0.25 2 16 1"
            // after the kind.
            s << ' ' << radiusBottom << ' ' << radiusTop << ' ' << height << ' ' << segmentCount()
              << ' ' << capped;
            break;
        case ShapeKind::Torus:
            s << ' ' << majorRadius << ' ' << minorRadius << ' ' << segmentCount() << ' ' << sides
              << ' ' << arc;
            break;
        case ShapeKind::Lathe:
            // The fixed values come before the points, whose number varies, so the two cannot be
            // confused.
            s << ' ' << segmentCount() << ' ' << capped;
            for (const Vector2& p : profile)
                s << ' ' << p.x << ',' << p.y;
            break;
        case ShapeKind::Extrusion:
            // The segment count is left out because it has no effect on an extrusion.
            s << ' ' << depth << ' ' << capped;
            for (const Vector2& p : profile)
                s << ' ' << p.x << ',' << p.y;
            break;
    }
    return s.str();
}

void MeshShape::Reflect(Fields& f) {
    // The kind has to come first, since the switch uses it to choose which other fields are
    // visited.
    f("kind", kind);
    switch (kind) {
        case ShapeKind::RoundedBox:
            // The optional itself is passed, not segmentCount(), so a count left unset is not
            // turned into a fixed number.
            f("size", size)("radius", radius)("segments", segments);
            break;
        case ShapeKind::Cylinder:
            f("radiusBottom", radiusBottom)("radiusTop", radiusTop)("height", height)(
                "segments", segments)("capped", capped);
            break;
        case ShapeKind::Torus:
            f("majorRadius", majorRadius)("minorRadius", minorRadius)("segments", segments)(
                "sides", sides)("arc", arc);
            break;
        case ShapeKind::Lathe:
            f("profile", profile)("segments", segments)("capped", capped);
            break;
        case ShapeKind::Extrusion:
            f("profile", profile)("depth", depth)("capped", capped);
            break;
    }
}

Mesh CreateShapeMesh(const MeshShape& shape) {
    // A bad shape gives an empty mesh here; the cube shown in its place is the choice of the
    // caller.
    if (!shape.Problem().empty()) return Mesh();
    const int seg = shape.segmentCount();
    switch (shape.kind) {
        case ShapeKind::RoundedBox:
            return shape_geometry::RoundedBox(shape.size, shape.radius, seg);
        case ShapeKind::Cylinder: {
            // Half the height on each side centres the shape on the origin: a height of 2 runs
            // from y = -1 to y = 1. The profile goes from bottom to top, and its two points are
            // the two radii.
            const float h = shape.height * 0.5f;
            return shape_geometry::Lathe({{shape.radiusBottom, -h}, {shape.radiusTop, h}}, seg,
                                         shape.capped, "Cylinder");
        }
        case ShapeKind::Torus:
            return shape_geometry::Torus(shape.majorRadius, shape.minorRadius, seg, shape.sides,
                                         shape.arc);
        case ShapeKind::Lathe:
            return shape_geometry::Lathe(shape.profile, seg, shape.capped, "Lathe");
        case ShapeKind::Extrusion:
            return shape_geometry::Extrusion(shape.profile, shape.depth, shape.capped);
    }
    return Mesh();
}

}  // namespace engine
