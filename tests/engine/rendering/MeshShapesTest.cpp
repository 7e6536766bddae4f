/*
 * Checks the meshes generated from shape descriptions and how those shapes are loaded and shared.
 * Helpers measure a mesh's enclosed volume, its edges and its normals, and tables of shapes are
 * run through them; bad parameters must give a named problem and an empty mesh. The content tests
 * then load shapes from JSON as assets or inline, expecting equal descriptions to lead to one
 * shared mesh and errors to name the object at fault.
 */
#include "engine/rendering/MeshShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderWorld.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Volume enclosed by the triangles, positive when they wind clockwise seen from outside (the
// engine's convention: the cross product of the first two edges points out).
float SignedVolume(const Mesh& m) {
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    double sum = 0;
    // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of this
    // product. Over a closed mesh the parts outside cancel, so the origin may lie anywhere; for an
    // open mesh the sum depends on where the origin is.
    for (std::size_t i = 0; i < t.size(); i += 3)
        sum += glm::dot(v[t[i]], glm::cross(v[t[i + 1]], v[t[i + 2]]));
    return static_cast<float>(sum / 6);
}

// Edges between welded positions: how often each undirected edge is used, and whether any
// directed edge appears twice (two neighbours winding against each other).
struct EdgeReport {
    int open = 0;       // used by one triangle
    int overused = 0;   // used by more than two
    int backwards = 0;  // a directed edge used twice
};

// Meshes repeat vertices at hard edges and texture seams, so comparing indices would report those
// as open. Welding by position first makes the two sides of a seam meet.
EdgeReport Edges(const Mesh& m) {
    std::map<std::tuple<long, long, long>, int> ids;
    auto weld = [&](const Vector3& p) {
        // Positions are rounded to steps of 1e-5, so 0.045 becomes 4500 and small float
        // differences between two copies of a vertex normally vanish.
        const auto key =
            std::make_tuple(std::lround(p.x * 1e5), std::lround(p.y * 1e5), std::lround(p.z * 1e5));
        // The map's size is read before the insertion, so new positions get 0, 1, 2 and so on. For
        // a known position emplace changes nothing and the earlier id comes back.
        return ids.emplace(key, static_cast<int>(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> directed;
    const auto& t = m.triangles();
    for (std::size_t i = 0; i < t.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            const int a = weld(m.vertices()[t[i + k]]);
            // The modulo closes the triangle, giving the edges 0-1, 1-2 and 2-0 in winding order.
            const int b = weld(m.vertices()[t[i + (k + 1) % 3]]);
            ++directed[{a, b}];
        }
    EdgeReport r;
    for (const auto& [edge, count] : directed) {
        if (count > 1) ++r.backwards;
        const auto back = directed.find({edge.second, edge.first});
        // In a closed mesh with consistent winding, an edge appears once in each direction, making
        // 2. A rim edge has no reverse and makes 1. An overused edge with both directions present
        // is counted from both entries, so treat that field as zero or not zero.
        const int uses = count + (back == directed.end() ? 0 : back->second);
        if (uses == 1) ++r.open;
        if (uses > 2) ++r.overused;
    }
    return r;
}

// Every vertex normal leans the way the triangles using it face.
void ExpectNormalsAgreeWithFaces(const Mesh& m) {
    const auto& v = m.vertices();
    const auto& n = m.normals();
    const auto& t = m.triangles();
    // The sizes are asserted first because the loop indexes normals with vertex indices. An ASSERT
    // in a helper returns from the helper only, so the calling test carries on with its next
    // check.
    ASSERT_EQ(n.size(), v.size());
    ASSERT_EQ(m.uv().size(), v.size());
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face =
            VectorMath::Normalized(glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]));
        // The bound of 0.2 lets a smooth normal lean up to about 78 degrees from a flat face, yet
        // fails one that points to the wrong side.
        for (int k = 0; k < 3; ++k)
            ASSERT_GT(glm::dot(face, n[t[i + k]]), 0.2f) << m.name << " triangle " << i / 3;
        for (int k = 0; k < 3; ++k)
            ASSERT_NEAR(glm::length(n[t[i + k]]), 1, 1e-4f);
    }
}

// Points are (radius, height), from the axis out along the base, up the outer wall, over the rim
// and down the inside to the floor at 0.008. Starting and ending at radius 0 closes the surface
// without extra caps.
const std::vector<Vector2> kCup = {{0, 0},          {0.04f, 0},       {0.045f, 0.095f},
                                   {0.04f, 0.095f}, {0.036f, 0.008f}, {0, 0.008f}};
// Solid up to 0.22: the profile turns in at the lip and comes down only to that height, so just
// the neck is hollow.
const std::vector<Vector2> kVase = {
    {0, 0},          {0.06f, 0},      {0.09f, 0.06f},  {0.085f, 0.14f}, {0.05f, 0.22f},
    {0.045f, 0.26f}, {0.055f, 0.28f}, {0.045f, 0.28f}, {0.035f, 0.22f}, {0, 0.22f}};
// A headboard: straight sides and bottom, an arched top.
std::vector<Vector2> Headboard() {
    std::vector<Vector2> o = {{-0.5f, 0}, {0.5f, 0}};
    // Nine points run from (0.5, 0.6) over the top at 0.8 to (-0.5, 0.6), which with the two
    // bottom corners makes 11. The left side is the implied edge from the last point back to the
    // first.
    for (int i = 0; i <= 8; ++i) {
        const float a = kPi * static_cast<float>(i) / 8;
        o.push_back({0.5f * std::cos(a), 0.6f + 0.2f * std::sin(a)});
    }
    return o;
}

TEST(MeshShapes, CountsBoundsAndVolumeTable) {
    struct Case {
        const char* what;
        MeshShape shape;
        int vertices, triangles;
        Vector3 min, max;
        float volume;  // 0: not checked
    };
    // The cylinders are 0.5 high and centred on the origin, so they reach 0.25 up and down.
    // Extrusions are centred in z in the same way, while lathes keep the heights of their profile.
    const float halfCylinder = 0.25f;
    // The counts include seam copies: a side of 8 segments has 9 columns, so two rings make 18
    // vertices, and each cap adds 10 vertices and 8 triangles. Where a ring shrinks to a point, as
    // at a cone's tip or a lathe's axis, a segment gives one triangle instead of two; so the cup
    // loses 2 * 16. Changing how seams or caps are built means updating these numbers.
    const Case cases[] = {
        // Six faces of 6 x 6 samples: two steps of each edge's rounding per face.
        {"rounded box",
         MeshShape::RoundedBox({0.4f, 0.2f, 0.6f}, 0.05f, 4),
         216,
         300,
         {-0.2f, -0.1f, -0.3f},
         {0.2f, 0.1f, 0.3f},
         0},
        {"box of radius 0",
         MeshShape::RoundedBox({1, 2, 3}, 0, 4),
         24,
         12,
         {-0.5f, -1, -1.5f},
         {0.5f, 1, 1.5f},
         6},
        {"pill-shaped box",
         MeshShape::RoundedBox({0.2f, 0.2f, 0.2f}, 0.1f, 8),
         6 * 81,
         6 * 128,
         {-0.1f, -0.1f, -0.1f},
         {0.1f, 0.1f, 0.1f},
         4.0f / 3 * kPi * 0.001f},
        {"cylinder",
         MeshShape::Cylinder(0.3f, 0.3f, 0.5f, 8),
         18 + 20,
         16 + 16,
         {-0.3f, -halfCylinder, -0.3f},
         {0.3f, halfCylinder, 0.3f},
         0},
        {"open cylinder",
         MeshShape::Cylinder(0.2f, 0.1f, 0.5f, 8, false),
         18,
         16,
         {-0.2f, -halfCylinder, -0.2f},
         {0.2f, halfCylinder, 0.2f},
         0},
        {"cone",
         MeshShape::Cylinder(0.3f, 0, 0.5f, 8),
         18 + 10,
         8 + 8,
         {-0.3f, -halfCylinder, -0.3f},
         {0.3f, halfCylinder, 0.3f},
         0},
        {"torus",
         MeshShape::Torus(0.4f, 0.1f, 12, 8),
         13 * 9,
         12 * 8 * 2,
         {-0.5f, -0.1f, -0.5f},
         {0.5f, 0.1f, 0.5f},
         0},
        // Half a ring centred on +X, closed at both ends.
        {"half torus",
         MeshShape::Torus(0.4f, 0.1f, 8, 8, 180),
         9 * 9 + 2 * 10,
         8 * 8 * 2 + 16,
         {0, -0.1f, -0.5f},
         {0.5f, 0.1f, 0.5f},
         0},
        // Every corner of the cup's profile is sharp: two rings each, none at the axis ends.
        {"cup",
         MeshShape::Lathe(kCup, 16),
         10 * 17,
         (5 * 16 * 2) - 2 * 16,
         {-0.045f, 0, -0.045f},
         {0.045f, 0.095f, 0.045f},
         0},
        {"square extrusion",
         MeshShape::Extrusion({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2),
         24,
         12,
         {0, 0, -1},
         {1, 1, 1},
         2},
        // The arch runs smoothly into the sides: one column per point, two at the hard bottom
        // corners.
        {"headboard",
         MeshShape::Extrusion(Headboard(), 0.06f),
         13 * 2 + 2 * 11,
         22 + 2 * 9,
         {-0.5f, 0, -0.03f},
         {0.5f, 0.8f, 0.03f},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An invalid shape builds an empty mesh instead of failing, so this stops with the reason
        // before counts and bounds are compared.
        ASSERT_EQ(c.shape.Problem(), "");
        const Mesh m = CreateShapeMesh(c.shape);
        EXPECT_EQ(m.vertexCount(), c.vertices);
        EXPECT_EQ(static_cast<int>(m.triangles().size()) / 3, c.triangles);
        const Vector3 lo = m.bounds().min(), hi = m.bounds().max();
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(lo[k], c.min[k], 1e-4f) << "axis " << k;
            EXPECT_NEAR(hi[k], c.max[k], 1e-4f) << "axis " << k;
        }
        if (c.volume > 0) {
            // The 3 percent leaves room for flat facets, which cut inside the curve. The
            // pill-shaped box is such a case: its radius is half its side, so it is compared with
            // a sphere of radius 0.1.
            EXPECT_NEAR(SignedVolume(m), c.volume, c.volume * 0.03f);
        }
        ExpectNormalsAgreeWithFaces(m);
    }
}

TEST(MeshShapes, ClosedShapesAreWatertightAndWindOutwardLikeThePrimitives) {
    // The built-in cube has to give +1 first. That ties the sign of SignedVolume to the engine's
    // own winding before the generated shapes are judged by it.
    EXPECT_NEAR(SignedVolume(Mesh::CreatePrimitive(PrimitiveType::Cube)), 1, 1e-5f);
    EXPECT_GT(SignedVolume(Mesh::CreatePrimitive(PrimitiveType::Cylinder)), 0);
    struct Case {
        const char* what;
        MeshShape shape;
        float volume;  // analytic, for fine segments
    };
    const float r = 0.1f, big = 0.4f;
    // A box of 1 x 0.5 x 0.8 with edges of radius r: its core, slabs, edge cylinders, corners.
    const float a = 1 - 2 * r, b = 0.5f - 2 * r, c = 0.8f - 2 * r;
    // The twelve edges are quarter cylinders that add up to one full cylinder along each axis, and
    // the eight corners make one sphere. With a = 0.8, b = 0.3 and c = 0.6 this is 0.144 + 0.18 +
    // 0.053 + 0.004, about 0.38, against 0.4 for the sharp box.
    const float roundedBox = a * b * c + 2 * r * (a * b + b * c + a * c) +
                             kPi * r * r * (a + b + c) + 4.0f / 3 * kPi * r * r * r;
    const Case cases[] = {
        {"rounded box", MeshShape::RoundedBox({1, 0.5f, 0.8f}, r, 16), roundedBox},
        {"cylinder", MeshShape::Cylinder(0.3f, 0.3f, 0.5f, 96), kPi * 0.09f * 0.5f},
        {"cone", MeshShape::Cylinder(0, 0.3f, 0.5f, 96), kPi * 0.09f * 0.5f / 3},
        {"torus", MeshShape::Torus(big, r, 96, 48), 2 * kPi * kPi * big * r * r},
        {"half torus", MeshShape::Torus(big, r, 48, 48, 180), kPi * kPi * big * r * r},
        {"cup", MeshShape::Lathe(kCup, 96), 0},
        {"vase", MeshShape::Lathe(kVase, 24), 0},
        {"capped lathe", MeshShape::Lathe({{0.1f, 0}, {0.2f, 0.1f}, {0.1f, 0.2f}}, 24), 0},
        {"headboard", MeshShape::Extrusion(Headboard(), 0.06f), 0},
        {"sofa arm",
         MeshShape::Extrusion({{0, 0},
                               {0.2f, 0},
                               {0.2f, 0.5f},
                               {0.25f, 0.55f},
                               {0.2f, 0.62f},
                               {0.05f, 0.62f},
                               {0, 0.56f}},
                              0.9f),
         0},
        // An L: concave, so the caps need more than a fan.
        {"L outline",
         MeshShape::Extrusion({{0, 0}, {1, 0}, {1, 0.2f}, {0.2f, 0.2f}, {0.2f, 1}, {0, 1}}, 0.5f),
         (0.2f + 0.16f) * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Mesh m = CreateShapeMesh(c.shape);
        const EdgeReport e = Edges(m);
        EXPECT_EQ(e.open, 0);
        EXPECT_EQ(e.overused, 0);
        EXPECT_EQ(e.backwards, 0);
        // This also catches a shape that failed to build: an empty mesh has no edges to report and
        // would pass the three checks above, but its volume is 0.
        EXPECT_GT(SignedVolume(m), 0);
        if (c.volume > 0) {
            // A ring of 96 segments loses less than 0.1 percent of a circle's area, well within 2
            // percent, whereas 8 segments would lose about 10 percent.
            EXPECT_NEAR(SignedVolume(m), c.volume, c.volume * 0.02f);
        }
    }
    // Left open on purpose, an uncapped cylinder has just its two rims open.
    EXPECT_EQ(Edges(CreateShapeMesh(MeshShape::Cylinder(0.2f, 0.1f, 0.3f, 12, false))).open, 24);
}

TEST(MeshShapes, NormalsPointOutOfTheSurface) {
    const Mesh torus = CreateShapeMesh(MeshShape::Torus(0.4f, 0.1f, 24, 12));
    for (int i = 0; i < torus.vertexCount(); ++i) {
        const Vector3 p = torus.vertices()[i];
        // This is the nearest point on the circle of radius 0.4 through the middle of the tube.
        // The true normal points from there to the vertex, so the dot product has to be 1.
        const Vector3 centre = VectorMath::Normalized(Vector3(p.x, 0, p.z)) * 0.4f;
        EXPECT_NEAR(glm::dot(torus.normals()[i], VectorMath::Normalized(p - centre)), 1, 1e-4f);
    }
    // The vase turned from its profile: its outside wall faces away from the axis, the floor
    // inside its neck faces up; a profile given top-down is turned round and faces the same.
    for (bool reversed : {false, true}) {
        std::vector<Vector2> profile = kVase;
        if (reversed) std::reverse(profile.begin(), profile.end());
        const Mesh vase = CreateShapeMesh(MeshShape::Lathe(profile, 24));
        // Reversing the points flips the winding of the faces, so the volume would come out
        // negative if the lathe did not turn the profile round.
        EXPECT_GT(SignedVolume(vase), 0) << reversed;
        for (int i = 0; i < vase.vertexCount(); ++i) {
            const Vector3 p = vase.vertices()[i], n = vase.normals()[i];
            if (std::fabs(p.y - 0.1f) < 0.02f) {
                EXPECT_GT(glm::dot(n, Vector3(p.x, 0, p.z)), 0) << reversed;
            }
        }
    }
    // Caps are hard: the cylinder's end discs face straight up and down, its side outward.
    const Mesh cylinder = CreateShapeMesh(MeshShape::Cylinder(0.3f, 0.3f, 0.5f, 8));
    int up = 0, down = 0, side = 0;
    for (const Vector3& n : cylinder.normals()) {
        // Each comparison adds 0 or 1. The cap normals must be exactly vertical, since any
        // smoothing with the side would make them match none of the three tests.
        up += n == Vector3(0, 1, 0);
        down += n == Vector3(0, -1, 0);
        side += std::fabs(n.y) < 1e-6f;
    }
    EXPECT_EQ(up, 10);
    EXPECT_EQ(down, 10);
    // Two rings of 9 columns make 18, and with the 10 and 10 of the caps that accounts for all 38
    // vertices.
    EXPECT_EQ(side, 18);
    // The extruded arch is smooth: its side normals follow the ellipse's.
    const Mesh arch = CreateShapeMesh(MeshShape::Extrusion(Headboard(), 0.06f));
    for (int i = 0; i < arch.vertexCount(); ++i) {
        const Vector3 p = arch.vertices()[i], n = arch.normals()[i];
        // Keeps only the side of the arch: the height limit leaves out its end points at 0.6,
        // where it meets the straight sides, and the z limit leaves out the flat front and back.
        if (p.y > 0.61f && std::fabs(n.z) < 0.5f) {
            // The arch is half an ellipse with half axes 0.5 and 0.2, whose squares are the
            // divisors 0.25 and 0.04. The gradient of its equation gives the normal, and 0.95
            // allows about 18 degrees of difference.
            const Vector3 ellipse =
                VectorMath::Normalized(Vector3(p.x / 0.25f, (p.y - 0.6f) / 0.04f, 0));
            EXPECT_GT(glm::dot(n, ellipse), 0.95f) << p.x << " " << p.y;
        }
    }
}

TEST(MeshShapes, BadParametersAreNamedProblemsAndBuildNothing) {
    struct Case {
        MeshShape shape;
        const char* says;
    };
    MeshShape torusSides = MeshShape::Torus(0.4f, 0.1f, 12, 2);
    // Several cases sit next to a valid limit. A radius of 0.15 exceeds half of the side of 0.2,
    // though exactly half is accepted above; one cylinder radius may be 0 but not both. In the
    // crossing outline the notch at (2, -1) dips through the bottom edge at y = 0.
    const Case cases[] = {
        {MeshShape::RoundedBox({1, 1, 1}, -0.1f), "radius must not be negative"},
        {MeshShape::RoundedBox({1, 0.2f, 1}, 0.15f), "more than half the smallest side"},
        {MeshShape::RoundedBox({1, 0, 1}, 0), "size must be positive"},
        {MeshShape::RoundedBox({1, 1, 1}, 0.1f, 0), "segments must be at least 1"},
        {MeshShape::Cylinder(-0.2f, 0.2f, 1), "radii must not be negative"},
        {MeshShape::Cylinder(0, 0, 1), "radiusBottom or radiusTop"},
        {MeshShape::Cylinder(0.2f, 0.2f, 0), "height must be positive"},
        {MeshShape::Cylinder(0.2f, 0.2f, 1, 2), "segments must be at least 3"},
        {MeshShape::Cylinder(0.2f, 0.2f, 1, 100000), "segments must be at most"},
        {MeshShape::Torus(0.4f, 0.5f), "must be less than majorRadius"},
        {MeshShape::Torus(0.4f, 0.1f, 16, 8, 0), "arc must be above 0"},
        {torusSides, "sides must be at least 3"},
        {MeshShape::Lathe({{0.2f, 0}}), "at least 2 points"},
        {MeshShape::Lathe({{0, 0}, {0, 1}}), "every profile point lies on the axis"},
        {MeshShape::Lathe({{0.1f, 0}, {-0.1f, 1}}), "negative radius"},
        {MeshShape::Lathe({{0.1f, 0}, {0.1f, 0}, {0.2f, 1}}), "are the same"},
        {MeshShape::Lathe({{0.1f, 0}, {NAN, 1}}), "not a number"},
        {MeshShape::Extrusion({{0, 0}, {1, 0}}, 1), "at least 3 points"},
        {MeshShape::Extrusion({{0, 0}, {1, 0}, {2, 0}}, 1), "encloses no area"},
        {MeshShape::Extrusion({{0, 0}, {4, 0}, {4, 2}, {2, -1}, {0, 2}}, 1), "crosses itself"},
        {MeshShape::Extrusion({{0, 0}, {1, 0}, {1, 1}}, -1), "depth must be positive"},
    };
    for (const Case& c : cases) {
        const std::string problem = c.shape.Problem();
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem << " / " << c.says;
        // Building from a bad shape must still return, with an empty mesh, because callers may not
        // have asked for Problem first.
        EXPECT_EQ(CreateShapeMesh(c.shape).vertexCount(), 0) << c.says;
    }
    // A closing point equal to the first is not a repeat.
    EXPECT_EQ(MeshShape::Extrusion({{0, 0}, {1, 0}, {1, 1}, {0, 0}}, 1).Problem(), "");
}

// The second asset has a single profile point and is bad on purpose. It shares the file with a
// good one, so loading the cup also shows that a bad neighbour does no harm.
const char* kShapes = R"({"assets": [
    {"id": "cup", "type": "Mesh",
     "shape": {"kind": "Lathe", "profile": [[0, 0], [0.04, 0], [0.045, 0.095], [0.04, 0.095],
                                            [0.036, 0.008], [0, 0.008]], "segments": 16}},
    {"id": "bad", "type": "Mesh", "shape": {"kind": "Lathe", "profile": [[0.1, 0]]}}]})";

// Five objects name three different shapes: SeatA and SeatB repeat one box, and CupB writes out
// the profile that CupA takes from the asset. The sharing test depends on those copies staying
// equal number for number.
const char* kRoom = R"({"objects": [
    {"name": "SeatA", "components": [
        {"type": "MeshFilter", "shape": {"kind": "RoundedBox", "size": [0.44, 0.05, 0.44],
                                         "radius": 0.02, "segments": 2}},
        {"type": "MeshRenderer"}]},
    {"name": "SeatB", "components": [
        {"type": "MeshFilter", "shape": {"kind": "RoundedBox", "size": [0.44, 0.05, 0.44],
                                         "radius": 0.02, "segments": 2}}]},
    {"name": "Leg", "components": [
        {"type": "MeshFilter", "shape": {"kind": "Cylinder", "radiusBottom": 0.015,
                                         "radiusTop": 0.02, "height": 0.43}}]},
    {"name": "CupA", "components": [
        {"type": "MeshFilter", "mesh": {"asset": "rendering/Shapes.json#cup"}}]},
    {"name": "CupB", "components": [
        {"type": "MeshFilter", "shape": {"kind": "Lathe", "profile": [[0, 0], [0.04, 0],
            [0.045, 0.095], [0.04, 0.095], [0.036, 0.008], [0, 0.008]], "segments": 16}}]}]})";

struct ShapeContent : ::testing::Test {
    testing::TestWorld world;
    void SetUp() override {
        world.content().AddFile("rendering/Shapes.json", kShapes);
        world.content().AddFile("scenes/Room.json", kRoom);
    }
    // Returns null for a missing object or component, so callers that cannot be sure of the scene
    // should check before use.
    MeshFilter* Filter(const char* name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<MeshFilter>() : nullptr;
    }
};

TEST_F(ShapeContent, EqualShapesShareOneMeshWhereverTheyAreNamed) {
    auto loaded = world.content().LoadObjects("scenes/Room.json", world.activeScene());
    ASSERT_TRUE(loaded.ok()) << loaded.ErrorText();
    MeshFilter *seatA = Filter("SeatA"), *seatB = Filter("SeatB"), *leg = Filter("Leg");
    ASSERT_TRUE(seatA && seatB && leg);
    // These compare mesh pointers, so two separate meshes with equal contents would fail.
    EXPECT_EQ(seatA->sharedMesh(), seatB->sharedMesh());
    EXPECT_NE(seatA->sharedMesh(), leg->sharedMesh());
    EXPECT_TRUE(seatA->sharesUnchangingMesh());
    // The asset and the same profile written out inline draw the same mesh.
    EXPECT_EQ(Filter("CupA")->sharedMesh(), Filter("CupB")->sharedMesh());
    EXPECT_EQ(Filter("CupA")->meshAsset()->path(), "rendering/Shapes.json#cup");
    // The seat, the leg and the cup count once each, however many filters use them and whether
    // they came from an asset or inline.
    EXPECT_EQ(RenderWorld::Of(world).shapeCount(), 3u);

    // The renderer's bounds (picking, outlines) are the shape's.
    const Bounds b = seatA->GetComponent<MeshRenderer>()->localBounds();
    EXPECT_NEAR(b.size().x, 0.44f, 1e-4f);
    EXPECT_NEAR(b.size().y, 0.05f, 1e-4f);

    // A copy names the same shape and shares its mesh; a filter's own copy is editable.
    GameObject* copy = Instantiate(seatA->gameObject());
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh(), seatA->sharedMesh());
    GameObject* cupCopy = Instantiate(Filter("CupA")->gameObject());
    EXPECT_EQ(cupCopy->GetComponent<MeshFilter>()->sharedMesh(), Filter("CupA")->sharedMesh());
    // The call matters for its side effect: asking for mesh() gives this filter its own editable
    // copy, while SeatA keeps the shared one.
    seatB->mesh();
    EXPECT_FALSE(seatB->sharesUnchangingMesh());
    EXPECT_NE(seatB->sharedMesh(), seatA->sharedMesh());
}

TEST_F(ShapeContent, BadShapeIsALoadErrorNamingTheObject) {
    world.content().AddFile("scenes/Bad.json", R"({"objects": [
        {"name": "Shelf", "components": [
            {"type": "MeshFilter", "shape": {"kind": "Cylinder", "radiusBottom": -1,
                                             "height": 1}}]},
        {"name": "Vase", "components": [
            {"type": "MeshFilter", "mesh": {"asset": "rendering/Shapes.json#bad"}}]},
        {"name": "Ring", "components": [
            {"type": "MeshFilter", "shape": {"kind": "Torus", "radius": 0.2}}]}]})");
    auto loaded = world.content().LoadObjects("scenes/Bad.json", world.activeScene());
    // All three objects are reported from one load, so a bad shape does not end it early. The
    // assert protects the indexing below, which also relies on errors coming in the order of the
    // objects.
    ASSERT_EQ(loaded.errors.size(), 3u) << loaded.ErrorText();
    EXPECT_NE(loaded.errors[0].message.find("'Shelf'"), std::string::npos);
    EXPECT_NE(loaded.errors[0].message.find("radii must not be negative"), std::string::npos);
    // For an inline shape the path leads to the field in the scene file; for the asset used by the
    // vase, the message carries the asset's own path.
    EXPECT_EQ(loaded.errors[0].path, "objects[0].components[0].shape");
    EXPECT_NE(loaded.errors[1].message.find("'Vase'"), std::string::npos);
    EXPECT_NE(loaded.errors[1].message.find("rendering/Shapes.json#bad"), std::string::npos);
    // A field of another kind is unknown, like any misspelt field.
    EXPECT_NE(loaded.errors[2].message.find("unknown field 'radius'"), std::string::npos);
}

TEST_F(ShapeContent, BadShapeSetInCodeShowsACubeAndSaysWhy) {
    GameObject* go = GameObject::Create("Shelf");
    auto* filter = go->AddComponent<MeshFilter>();
    const auto cube = RenderWorld::Of(world).Primitive(PrimitiveType::Cube);
    EXPECT_NE(filter->SetShape(MeshShape::Torus(0.1f, 0.2f)).find("less than majorRadius"),
              std::string::npos);
    // The cube is the world's shared primitive, so a refused shape still leaves something visible
    // to draw, and the returned text gives the reason.
    EXPECT_EQ(filter->sharedMesh(), cube);
    // Loading the bad asset succeeds here; its problem comes out only when a filter is given it.
    auto bad = world.content().Load<MeshAsset>("rendering/Shapes.json#bad");
    ASSERT_TRUE(bad.ok()) << bad.ErrorText();
    EXPECT_NE(filter->SetMeshAsset(bad.value).find("at least 2 points"), std::string::npos);
    EXPECT_EQ(filter->sharedMesh(), cube);
    // An empty string means success, and a valid shape replaces the fallback cube left by the
    // earlier failures.
    EXPECT_EQ(filter->SetShape(MeshShape::Torus(0.2f, 0.1f)), "");
    EXPECT_EQ(filter->sharedMesh()->name, "Torus");
}

}  // namespace
}  // namespace engine
