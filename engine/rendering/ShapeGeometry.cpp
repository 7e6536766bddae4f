/*
 * Builds the meshes of rounded boxes, lathed solids, tori and extrusions. Each generator adds
 * vertices with normals and texture coordinates to a Builder, then joins neighbours with Quad and
 * Tri, passing an outward direction along with the indices. Profiles and outlines are first turned
 * counter-clockwise by the sign of SignedArea, since the edge normals and the triangulation depend
 * on it. At a hard edge vertices are doubled so that each side keeps its own normal.
 */
#include "engine/rendering/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/rendering/MeshBuilder.h"

namespace engine::shape_geometry {

namespace {

constexpr float kPi = 3.14159265358979f;
// A profile bending by more than this turns a hard edge.
const float kCreaseCos = std::cos(40.0f * kPi / 180.0f);

// Shapes meet their axis in points: the triangles of no area there are left out.
struct Builder : MeshBuilder {
    Builder() { dropFlat = true; }
};

// Direction around Y at step `s` of `segments` (the last step is the first again, exactly).
Vector2 AroundY(int s, int segments) {
    // With 4 segments, steps 0 to 4 point along +Z, +X, -Z, -X and +Z again, as callers use the
    // second component as Z. segments must not be zero.
    const float a = 2 * kPi * static_cast<float>(s % segments) / static_cast<float>(segments);
    return {std::sin(a), std::cos(a)};
}

// The outward normal of a 2D edge of a counter-clockwise outline.
Vector2 EdgeNormal(const Vector2& from, const Vector2& to) {
    const Vector2 d = to - from;
    // A quarter turn clockwise: the bottom edge of a counter-clockwise square runs along (1, 0)
    // and gets the normal (0, -1), which points out.
    return VectorMath::Normalized(Vector2(d.y, -d.x));
}

}  // namespace

// Shoelace sum, positive for a counter-clockwise loop and negative for a clockwise one. The index
// wraps, so the first point need not be repeated. The unit square (0,0), (1,0), (1,1), (0,1) adds
// 0 + 1 + 1 + 0 and returns 1.
float SignedArea(const std::vector<Vector2>& loop) {
    float twice = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vector2& a = loop[i];
        const Vector2& b = loop[(i + 1) % loop.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

namespace {

// Positive when b lies counter-clockwise from a, negative when clockwise, zero when the two are
// parallel.
float Cross2(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

// True only for a proper crossing, where each segment's ends lie strictly on opposite sides of the
// other. Touching, sharing an end or overlapping on one line gives a zero product and returns
// false. For (0,0)-(2,2) and (0,2)-(2,0) the products are 4, -4, -4 and 4, so they cross.
bool SegmentsCross(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
    const float d1 = Cross2(b - a, c - a), d2 = Cross2(b - a, d - a);
    const float d3 = Cross2(d - c, a - c), d4 = Cross2(d - c, b - c);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Drops one closing point that repeats the first, so code that wraps from the last point to the
// first gets no edge of zero length there.
std::vector<Vector2> OpenLoop(std::vector<Vector2> outline) {
    if (outline.size() > 1 && glm::distance(outline.front(), outline.back()) <= 1e-6f)
        outline.pop_back();
    return outline;
}

// ---- rounded box

namespace {

// Coordinates along one axis of a face: the rounding of each edge in `steps` even angles up to
// 45 degrees (the neighbouring face carries the rest), flat in between.
std::vector<float> BoxSamples(float half, float radius, int steps) {
    // Without rounding a face needs only its two edges.
    if (radius <= 0) return {-half, half};
    const float inner = half - radius;
    std::vector<float> outward;  // from the middle out to the edge
    for (int k = 0; k <= steps; ++k) {
        const float a = (kPi * 0.25f) * static_cast<float>(k) / static_cast<float>(steps);
        // The tangent spaces the samples so that their normals turn by even angles. With half 1,
        // radius 0.25 and 2 steps this gives 0.75, about 0.854 and 1. The last step takes half
        // itself, so neighbouring faces meet without rounding error.
        outward.push_back(k == steps ? half : inner + radius * std::tan(a));
    }
    const bool meet = inner <= half * 1e-5f;  // the roundings of both edges meet in the middle
    if (meet) outward[0] = 0;
    std::vector<float> s;
    for (auto it = outward.rbegin(); it != outward.rend(); ++it)
        s.push_back(-*it);
    // The mirrored half already holds the middle when the roundings meet, so it is skipped here.
    // With 2 steps that makes 5 samples instead of 6.
    s.insert(s.end(), outward.begin() + (meet ? 1 : 0), outward.end());
    return s;
}

}  // namespace

Mesh RoundedBox(const Vector3& size, float radius, int segments) {
    const Vector3 half = size * 0.5f;
    const Vector3 inner = glm::max(half - Vector3(radius), Vector3(0.0f));
    // A face covers half of each 90 degree rounding, so it takes half the segments, rounded up: 3
    // and 4 both give 2 steps.
    const int steps = (segments + 1) / 2;
    const std::vector<float> samples[3] = {BoxSamples(half.x, radius, steps),
                                           BoxSamples(half.y, radius, steps),
                                           BoxSamples(half.z, radius, steps)};
    struct FaceDef {
        int axis, sign, right, rightSign, up, upSign;
    };
    // The cube primitive's faces: normal, then the texture's right and up directions.
    const FaceDef faces[] = {{2, -1, 0, 1, 1, 1},  {2, 1, 0, -1, 1, 1}, {0, 1, 2, 1, 1, 1},
                             {0, -1, 2, -1, 1, 1}, {1, 1, 0, 1, 2, 1},  {1, -1, 0, 1, 2, -1}};
    Builder b;
    for (const FaceDef& f : faces) {
        Vector3 faceNormal(0.0f);
        faceNormal[f.axis] = static_cast<float>(f.sign);
        const std::vector<float>& across = samples[f.right];
        const std::vector<float>& along = samples[f.up];
        const int cols = static_cast<int>(across.size()), rows = static_cast<int>(along.size());
        const int base = static_cast<int>(b.v.size());
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                Vector3 p(0.0f);
                p[f.axis] = half[f.axis] * static_cast<float>(f.sign);
                p[f.right] = across[static_cast<std::size_t>(f.rightSign > 0 ? c : cols - 1 - c)];
                p[f.up] = along[static_cast<std::size_t>(f.upSign > 0 ? r : rows - 1 - r)];
                // core is the nearest point of the box shrunk by radius, and the vertex ends up
                // radius away from it. For size 2 and radius 0.25, p (1, 1, 0.75) has core (0.75,
                // 0.75, 0.75) and lands at about (0.927, 0.927, 0.75).
                const Vector3 core = glm::clamp(p, -inner, inner);
                const Vector3 out = p - core;
                // With a radius of 0 the point is its own core and gives no direction, so the
                // face's normal is used.
                const Vector3 normal =
                    glm::dot(out, out) > 0 ? VectorMath::Normalized(out) : faceNormal;
                // Taken from the flat position before rounding, so the coordinates run from 0 to 1
                // across the face. No component of size may be zero.
                const Vector2 uv(
                    (p[f.right] * static_cast<float>(f.rightSign) + half[f.right]) / size[f.right],
                    (p[f.up] * static_cast<float>(f.upSign) + half[f.up]) / size[f.up]);
                b.Add(radius > 0 ? core + normal * radius : p, normal, uv);
            }
        for (int r = 0; r + 1 < rows; ++r)
            for (int c = 0; c + 1 < cols; ++c) {
                const int i = base + r * cols + c;
                // The four corner normals added up point away from the surface, also where the
                // quad lies on a rounding.
                const Vector3 out = b.n[i] + b.n[i + 1] + b.n[i + cols] + b.n[i + cols + 1];
                b.Quad(i, i + 1, i + cols + 1, i + cols, out);
            }
    }
    return b.Build("RoundedBox");
}

// ---- lathe (and cylinder)

namespace {

struct Ring {
    Vector2 point;   // radius, height
    Vector2 normal;  // radial, up
    float v;
};

// The disc gets its own rim vertices, because its flat normal differs from that of the wall it
// closes. The last rim vertex repeats the first, so the triangle loop needs no wrap.
void AddDisc(Builder& b, float y, float radius, float ny, int segments) {
    const Vector3 normal(0, ny, 0);
    const int centre = b.Add({0, y, 0}, normal, {0.5f, 0.5f});
    const int first = static_cast<int>(b.v.size());
    for (int s = 0; s <= segments; ++s) {
        const Vector2 d = AroundY(s, segments);
        b.Add({d.x * radius, y, d.y * radius}, normal, {0.5f + d.x * 0.5f, 0.5f + d.y * 0.5f});
    }
    for (int s = 0; s < segments; ++s)
        b.Tri(centre, first + s, first + s + 1, normal);
}

}  // namespace

Mesh Lathe(std::vector<Vector2> profile, int segments, bool capped, const char* name) {
    // Closing the profile along the axis gives it an area whose sign tells its direction. The
    // cylinder wall (1,0), (1,2) gives +2 and stays; listed from the top down it gives -2 and is
    // reversed. The profile needs at least two points and a length above zero.
    std::vector<Vector2> loop = profile;
    loop.push_back({0, profile.back().y});
    loop.push_back({0, profile.front().y});
    if (SignedArea(loop) < 0) std::reverse(profile.begin(), profile.end());

    const std::size_t count = profile.size();
    std::vector<Vector2> edgeNormals;
    // Running length along the profile, so v follows distance rather than point count: edges of
    // length 1 and 3 put the middle point at v 0.25.
    std::vector<float> lengths{0};
    for (std::size_t i = 0; i + 1 < count; ++i) {
        edgeNormals.push_back(EdgeNormal(profile[i], profile[i + 1]));
        lengths.push_back(lengths.back() + glm::distance(profile[i], profile[i + 1]));
    }
    const float total = lengths.back();

    // Each edge of the profile runs between two rings; a smooth point shares one ring.
    std::vector<Ring> rings;
    std::vector<int> edgeStart(count - 1), edgeEnd(count - 1);
    for (std::size_t j = 0; j < count; ++j) {
        const float v = lengths[j] / total;
        const int here = static_cast<int>(rings.size());
        if (j == 0) {
            rings.push_back({profile[j], edgeNormals[0], v});
            edgeStart[0] = here;
        } else if (j + 1 == count) {
            rings.push_back({profile[j], edgeNormals[j - 1], v});
            edgeEnd[j - 1] = here;
        } else if (glm::dot(edgeNormals[j - 1], edgeNormals[j]) >= kCreaseCos) {
            // A gentle bend shades smoothly: both edges share this ring and its averaged normal.
            rings.push_back(
                {profile[j], VectorMath::Normalized(edgeNormals[j - 1] + edgeNormals[j]), v});
            edgeEnd[j - 1] = edgeStart[j] = here;
        } else {
            // A hard edge gets two rings in the same place, one for each edge's normal. A
            // three-point profile with a right angle has rings 0 to 3, with its edges running 0-1
            // and 2-3.
            rings.push_back({profile[j], edgeNormals[j - 1], v});
            rings.push_back({profile[j], edgeNormals[j], v});
            edgeEnd[j - 1] = here;
            edgeStart[j] = here + 1;
        }
    }

    Builder b;
    const int stride = segments + 1;
    // Each ring has segments + 1 vertices, as the seam needs both u 0 and u 1 at one position. A
    // ring on the axis keeps them all, each with its own normal.
    for (const Ring& ring : rings)
        for (int s = 0; s <= segments; ++s) {
            const Vector2 d = AroundY(s, segments);
            b.Add({d.x * ring.point.x, ring.point.y, d.y * ring.point.x},
                  VectorMath::Normalized(
                      Vector3(d.x * ring.normal.x, ring.normal.y, d.y * ring.normal.x)),
                  {static_cast<float>(s) / static_cast<float>(segments), ring.v});
        }
    for (std::size_t e = 0; e + 1 < count; ++e)
        for (int s = 0; s < segments; ++s) {
            // Vertices lie ring after ring: with 8 segments the stride is 9, and step 3 of ring 2
            // is vertex 21.
            const int a0 = edgeStart[e] * stride + s, b0 = edgeEnd[e] * stride + s;
            const Vector3 out = b.n[a0] + b.n[a0 + 1] + b.n[b0] + b.n[b0 + 1];
            b.Quad(a0, a0 + 1, b0 + 1, b0, out);
        }
    // After the turn above the profile runs counter-clockwise: its start closes downwards.
    if (capped && profile.front().x > 0)
        AddDisc(b, profile.front().y, profile.front().x, -1, segments);
    // The end of the profile closes upwards. A profile that ends on the axis is already closed and
    // gets no disc.
    if (capped && profile.back().x > 0) AddDisc(b, profile.back().y, profile.back().x, 1, segments);
    return b.Build(name);
}

// ---- torus

Mesh Torus(float major, float minor, int segments, int sides, float arc) {
    // A full turn wraps its last ring exactly onto the first. A partial arc must not wrap, or its
    // last ring would jump back to the start.
    const bool whole = arc >= 360 - 1e-3f;
    // Centres the arc on +X: 180 degrees runs from +Z through +X to -Z.
    const float start = (90 - arc * 0.5f) * kPi / 180, span = arc * kPi / 180;
    auto angleAt = [&](int i) {
        return whole ? 2 * kPi * static_cast<float>(i % segments) / static_cast<float>(segments)
                     : start + span * static_cast<float>(i) / static_cast<float>(segments);
    };
    Builder b;
    const int stride = sides + 1;
    for (int i = 0; i <= segments; ++i) {
        const float a = angleAt(i);
        const Vector3 c(std::sin(a), 0, std::cos(a));
        for (int j = 0; j <= sides; ++j) {
            const float phi = 2 * kPi * static_cast<float>(j % sides) / static_cast<float>(sides);
            // phi starts at the outermost point of the tube and passes the top at a quarter turn.
            const Vector3 normal = c * std::cos(phi) + Vector3(0, std::sin(phi), 0);
            b.Add(c * major + normal * minor, normal,
                  {static_cast<float>(i) / static_cast<float>(segments),
                   static_cast<float>(j) / static_cast<float>(sides)});
        }
    }
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < sides; ++j) {
            const int k = i * stride + j;
            const Vector3 out = b.n[k] + b.n[k + 1] + b.n[k + stride] + b.n[k + stride + 1];
            b.Quad(k, k + 1, k + stride + 1, k + stride, out);
        }
    if (!whole)
        for (int end = 0; end < 2; ++end) {
            const int ring = end == 0 ? 0 : segments;
            const float a = angleAt(ring);
            const Vector3 c(std::sin(a), 0, std::cos(a));
            // The direction in which the ring angle grows. The start cap faces against it and the
            // end cap along it.
            const Vector3 tangent(std::cos(a), 0, -std::sin(a));
            const Vector3 normal = end == 0 ? -tangent : tangent;
            const int centre = b.Add(c * major, normal, {0.5f, 0.5f});
            const int first = static_cast<int>(b.v.size());
            for (int j = 0; j <= sides; ++j) {
                const float phi =
                    2 * kPi * static_cast<float>(j % sides) / static_cast<float>(sides);
                // Copied by value, because Add grows the vertex list and could move the storage
                // under a reference. The cap needs vertices of its own for its flat normal.
                const Vector3 p = b.v[ring * stride + j];
                b.Add(p, normal, {0.5f + std::cos(phi) * 0.5f, 0.5f + std::sin(phi) * 0.5f});
            }
            for (int j = 0; j < sides; ++j)
                b.Tri(centre, first + j, first + j + 1, normal);
        }
    return b.Build("Torus");
}

// ---- extrusion

bool Triangulate(const std::vector<Vector2>& p, std::vector<int>& out) {
    // Ear clipping: repeatedly cuts off a corner whose triangle holds no other point, until three
    // points remain. p must run counter-clockwise and have at least three points. Index triples
    // are appended to out, n - 2 of them for a strictly convex outline of n points. On false, out
    // keeps the triangles found so far.
    std::vector<int> left(p.size());
    for (std::size_t i = 0; i < p.size(); ++i)
        left[i] = static_cast<int>(i);
    auto inside = [&](const Vector2& q, const Vector2& a, const Vector2& b, const Vector2& c) {
        // The border counts as inside, so a point resting on an edge of the triangle also blocks
        // the cut.
        return Cross2(b - a, q - a) >= 0 && Cross2(c - b, q - b) >= 0 && Cross2(a - c, q - c) >= 0;
    };
    while (left.size() > 3) {
        const std::size_t n = left.size();
        bool clipped = false;
        for (int pass = 0; pass < 2 && !clipped; ++pass)
            for (std::size_t i = 0; i < n && !clipped; ++i) {
                const int ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
                const Vector2 &a = p[ia], &b = p[ib], &c = p[ic];
                // Positive at a convex corner of a counter-clockwise outline, zero on a straight
                // run, negative at a reflex corner.
                const float turn = Cross2(b - a, c - b);
                // The second pass drops points lying on a straight run.
                if (pass == 0 ? turn <= 0 : turn < 0) continue;
                bool empty = true;
                for (int other : left) {
                    if (other == ia || other == ib || other == ic) continue;
                    const Vector2& q = p[other];
                    // A point that coincides with a corner would count as inside and block the
                    // cut, although it takes up no room in the triangle.
                    if (q == a || q == b || q == c) continue;
                    if (inside(q, a, b, c)) {
                        empty = false;
                        break;
                    }
                }
                if (!empty) continue;
                // A straight run has no area, so its point leaves the list without a triangle.
                if (turn > 0) out.insert(out.end(), {ia, ib, ic});
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
            }
        // Neither pass could remove a point, so trying again would loop for ever.
        if (!clipped) return false;
    }
    out.insert(out.end(), {left[0], left[1], left[2]});
    return true;
}

Mesh Extrusion(std::vector<Vector2> outline, float depth, bool capped) {
    outline = OpenLoop(std::move(outline));
    // EdgeNormal and Triangulate both expect a counter-clockwise outline.
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    const std::size_t count = outline.size();
    const float front = -depth * 0.5f, back = depth * 0.5f;

    std::vector<Vector2> edgeNormals;
    std::vector<float> lengths{0};
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 &a = outline[i], &b = outline[(i + 1) % count];
        edgeNormals.push_back(EdgeNormal(a, b));
        // The closing edge is counted too, so there are count + 1 entries. A unit square has 0, 1,
        // 2, 3, 4, which puts its corners at u 0, 0.25, 0.5 and 0.75, and the seam at 1.
        lengths.push_back(lengths.back() + glm::distance(a, b));
    }
    const float perimeter = lengths.back();

    Builder b;
    // A column is a front and a back vertex; each edge runs between two columns.
    auto column = [&](const Vector2& p, const Vector2& normal, float u) {
        const Vector3 n3(normal.x, normal.y, 0);
        const int i = b.Add({p.x, p.y, front}, n3, {u, 0});
        // The back vertex must directly follow the front one: the wall quads reach it as index +
        // 1.
        b.Add({p.x, p.y, back}, n3, {u, 1});
        return i;
    };
    std::vector<int> edgeStart(count), edgeEnd(count);
    for (std::size_t j = 0; j < count; ++j) {
        const std::size_t before = (j + count - 1) % count;
        const Vector2 &in = edgeNormals[before], &out = edgeNormals[j];
        const float u = lengths[j] / perimeter;
        if (glm::dot(in, out) >= kCreaseCos) {
            const Vector2 normal = VectorMath::Normalized(in + out);
            edgeStart[j] = column(outline[j], normal, u);
            // The texture's seam splits the first point even where the outline is smooth.
            edgeEnd[before] = j == 0 ? column(outline[j], normal, 1) : edgeStart[j];
        } else {
            // The last edge ends at point 0, where u has to be 1 rather than 0, or the whole
            // texture would run backwards across that edge.
            edgeEnd[before] = column(outline[j], in, j == 0 ? 1 : u);
            edgeStart[j] = column(outline[j], out, u);
        }
    }
    for (std::size_t e = 0; e < count; ++e) {
        const int s = edgeStart[e], t = edgeEnd[e];
        const Vector3 out(edgeNormals[e].x, edgeNormals[e].y, 0);
        b.Quad(s, t, t + 1, s + 1, out);
    }
    if (capped) {
        std::vector<int> tris;
        Triangulate(outline, tris);
        Vector2 lo = outline[0], hi = outline[0];
        for (const Vector2& p : outline) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        // The floor keeps the division below from dividing by zero.
        const Vector2 extent = glm::max(hi - lo, Vector2(1e-6f));
        for (int side = 0; side < 2; ++side) {
            const float z = side == 0 ? front : back;
            const Vector3 normal(0, 0, side == 0 ? -1.0f : 1.0f);
            const int base = static_cast<int>(b.v.size());
            for (const Vector2& p : outline) {
                const Vector2 uv = (p - lo) / extent;
                // u is flipped on the back so that the texture does not look mirrored from behind.
                b.Add({p.x, p.y, z}, normal, {side == 0 ? uv.x : 1 - uv.x, uv.y});
            }
            // Both caps take the same index order; the normal passed to Tri is what tells them
            // apart.
            for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
                b.Tri(base + tris[i], base + tris[i + 1], base + tris[i + 2], normal);
        }
    }
    return b.Build("Extrusion");
}

}  // namespace engine::shape_geometry
