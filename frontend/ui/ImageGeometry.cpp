/*
 * Turns an image's rectangle, sprite area and drawing type into an indexed triangle list.
 * BuildImageMesh works on a copy of the shape with the fill amount made valid, then passes it to
 * the helper for its type, which appends quads or triangles to the mesh. Positions and texture
 * coordinates are cut by matching fractions where an image is partly filled or tiled, so the
 * picture is cropped and not squeezed. Each quad or triangle brings its own vertices.
 */
#include "frontend/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

using engine::Vector2;

constexpr float kPi = 3.14159265358979f;
// Enough tiles for any sane layout; a tiny sprite in a huge rect is capped rather than
// generating millions of quads.
constexpr int kMaxTiles = 4096;

// Maps a point of the rect to the same relative place in the sprite's area. With x from 10, width
// 100 and a uv range of 0.5 to 1, a point at 35 is a quarter of the way and gets 0.625. A zero
// size gives fraction 0 instead of a division by zero.
Vector2 UvAt(const ImageShape& s, Vector2 p) {
    const float fx = s.rect.width != 0 ? (p.x - s.rect.x) / s.rect.width : 0;
    const float fy = s.rect.height != 0 ? (p.y - s.rect.y) / s.rect.height : 0;
    return {s.uv.x + fx * s.uv.width, s.uv.y + fy * s.uv.height};
}

void Simple(const ImageShape& s, UiMesh& m) {
    m.AddQuad(s.rect.min(), s.rect.max(), {s.uv.x, s.uv.y},
              {s.uv.x + s.uv.width, s.uv.y + s.uv.height});
}

void Sliced(const ImageShape& s, UiMesh& m) {
    const engine::Rect& r = s.rect;
    // Borders wider than the rect shrink together so the corners meet.
    float l = s.border.x, b = s.border.y, rt = s.border.z, t = s.border.w;
    // Left 30 and right 10 in a width of 20 scale by 0.5 to 15 and 5, which leaves no middle
    // column. The second test keeps a zero sum from being a divisor.
    if (l + rt > r.width && l + rt > 0) {
        const float k = r.width / (l + rt);
        l *= k;
        rt *= k;
    }
    if (b + t > r.height && b + t > 0) {
        const float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rt, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};
    const float u0 = s.uv.x, u3 = s.uv.x + s.uv.width, v0 = s.uv.y, v3 = s.uv.y + s.uv.height;
    // Texture borders are not shrunk with the drawn ones, so a narrowed corner still shows its
    // whole part of the sprite.
    const float us[4] = {u0, u0 + s.borderUv.x, u3 - s.borderUv.z, u3};
    const float vs[4] = {v0, v0 + s.borderUv.y, v3 - s.borderUv.w, v3};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // Cell (1, 1) is the middle one, which can be left out to draw only a frame.
            if (x == 1 && y == 1 && !s.fillCenter) continue;
            // A border of zero, or a middle squeezed away above, leaves cells without area, and
            // these add no triangles.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            m.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]},
                      {us[x + 1], vs[y + 1]});
        }
}

void Tiled(const ImageShape& s, UiMesh& m) {
    const engine::Rect& r = s.rect;
    float tw = s.tileSize.x, th = s.tileSize.y;
    // Without a usable tile size the loops below could not advance, so the sprite is stretched
    // over the rect instead.
    if (tw <= 0 || th <= 0 || r.width <= 0 || r.height <= 0) return Simple(s, m);
    // Keep the count of tiles bounded by growing them.
    while (std::ceil(r.width / tw) * std::ceil(r.height / th) > kMaxTiles) {
        // Doubling both sides keeps the tile's proportions and cuts the count to about a quarter.
        // A 1000 by 1000 rect with tiles of 10 needs 10000, so tiles become 20 and the count 2500.
        tw *= 2;
        th *= 2;
    }
    // The small margin stops rounding in the running sum from adding a sliver of a tile at the far
    // edge.
    for (float y = r.yMin(); y < r.yMax() - 1e-4f; y += th)
        for (float x = r.xMin(); x < r.xMax() - 1e-4f; x += tw) {
            const float x1 = std::min(x + tw, r.xMax()), y1 = std::min(y + th, r.yMax());
            // The last tile is cut at the rect's edge along with its texture: a width of 25 with
            // tiles of 10 ends in a piece 5 wide that shows half the sprite.
            const float fu = (x1 - x) / tw, fv = (y1 - y) / th;
            m.AddQuad({x, y}, {x1, y1}, {s.uv.x, s.uv.y},
                      {s.uv.x + s.uv.width * fu, s.uv.y + s.uv.height * fv});
        }
}

void Linear(const ImageShape& s, UiMesh& m, bool horizontal) {
    engine::Rect r = s.rect;
    engine::Rect uv = s.uv;
    const float a = s.fillAmount;
    if (horizontal) {
        // A width of 200 filled to 0.25 from the right gives a strip 50 wide moved by 150, with
        // the uv range cut and moved alike. Any origin other than 1 fills from the left, or from
        // the bottom when vertical.
        const float w = r.width * a, uw = uv.width * a;
        if (s.fillOrigin == 1) {  // from the right
            r.x += r.width - w;
            uv.x += uv.width - uw;
        }
        r.width = w;
        uv.width = uw;
    } else {
        const float h = r.height * a, vh = uv.height * a;
        if (s.fillOrigin == 1) {  // from the top
            r.y += r.height - h;
            uv.y += uv.height - vh;
        }
        r.height = h;
        uv.height = vh;
    }
    m.AddQuad(r.min(), r.max(), {uv.x, uv.y}, {uv.x + uv.width, uv.y + uv.height});
}

// Where a ray from `c` along `d` (pointing into the rect) leaves it.
Vector2 Exit(const engine::Rect& r, Vector2 c, Vector2 d) {
    float t = 1e30f;
    // The nearest side the ray heads towards sets the distance. Components within 1e-7 count as
    // zero: the cosine of 90 degrees comes out near -4e-8 in floats, and dividing by it would give
    // a meaningless distance.
    if (d.x > 1e-7f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-7f) t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > 1e-7f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-7f) t = std::min(t, (r.yMin() - c.y) / d.y);
    // If no side was met, or it lies behind the start, the start point itself is returned.
    if (t > 1e29f || t < 0) t = 0;
    return c + d * t;
}

void Radial(const ImageShape& s, UiMesh& m) {
    const engine::Rect& r = s.rect;
    const int o = std::clamp(s.fillOrigin, 0, 3);
    Vector2 centre;
    float span = 0, cwStart = 0;  // degrees, counter-clockwise from +x
    switch (s.fillMethod) {
        case engine::Image::FillMethod::Radial90: {
            const Vector2 corners[4] = {{r.xMin(), r.yMin()},
                                        {r.xMin(), r.yMax()},
                                        {r.xMax(), r.yMax()},
                                        {r.xMax(), r.yMin()}};
            // Each start is the edge of the quarter where a clockwise fill begins. Origin 0 pivots
            // on the lower left corner and turns from 90 degrees, straight up, down to 0.
            const float starts[4] = {90, 0, -90, 180};
            centre = corners[o];
            span = 90;
            cwStart = starts[o];
            break;
        }
        case engine::Image::FillMethod::Radial180: {
            const Vector2 mids[4] = {{r.center().x, r.yMin()},
                                     {r.xMin(), r.center().y},
                                     {r.center().x, r.yMax()},
                                     {r.xMax(), r.center().y}};
            // The pivot is the middle of one side, and the half turn covers the rect from there:
            // origin 0 sits on the bottom edge and goes from 180 down to 0.
            const float starts[4] = {180, 90, 0, -90};
            centre = mids[o];
            span = 180;
            cwStart = starts[o];
            break;
        }
        default: {
            const float starts[4] = {-90, 180, 90, 0};
            centre = r.center();
            span = 360;
            cwStart = starts[o];
            break;
        }
    }
    const float sweep = span * s.fillAmount;
    // Clockwise fills turn the angle down from the start; counter-clockwise ones start from the
    // other end of the span (the same start for a full circle) and turn up.
    float a0, a1;
    if (s.fillClockwise) {
        a0 = cwStart - sweep;
        a1 = cwStart;
    } else {
        // Half of a Radial90 fill at origin 0 covers 45 to 90 degrees clockwise, but 0 to 45
        // counter-clockwise. Either way a0 is the smaller angle, which the steps below rely on.
        const float ccwStart = span >= 360 ? cwStart : cwStart - span;
        a0 = ccwStart;
        a1 = ccwStart + sweep;
    }
    // Break the sweep at every corner direction so each edge piece is straight.
    std::vector<float> angles{a0};
    const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    for (const Vector2& k : corners) {
        const Vector2 d = k - centre;
        // For a quarter fill one corner is the pivot itself and has no direction.
        if (glm::dot(d, d) < 1e-10f) continue;
        float a = std::atan2(d.y, d.x) * 180 / kPi;
        // The corner's angle is shifted by full turns to the first place at or after a0. For a
        // full circle from -450 to -90, a corner at 45 becomes -315 and falls inside the sweep.
        while (a < a0)
            a += 360;
        while (a - 360 > a0)
            a -= 360;
        for (float x = a; x < a1; x += 360)
            if (x > a0) angles.push_back(x);
    }
    angles.push_back(a1);
    std::sort(angles.begin(), angles.end());
    const UiVertex c{centre, UvAt(s, centre)};
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        // A corner that almost coincides with an end of the sweep would give a triangle without
        // area.
        if (angles[i + 1] - angles[i] < 1e-4f) continue;
        const float r0 = angles[i] * kPi / 180, r1 = angles[i + 1] * kPi / 180;
        const Vector2 p0 = Exit(r, centre, {std::cos(r0), std::sin(r0)});
        const Vector2 p1 = Exit(r, centre, {std::cos(r1), std::sin(r1)});
        m.AddTriangle(c, {p0, UvAt(s, p0)}, {p1, UvAt(s, p1)});
    }
}

}  // namespace

// The base offset lets quads be added to a mesh that already has vertices: a second quad uses
// indices 4 to 7. Its two triangles share the diagonal from p0 to p1.
void UiMesh::AddQuad(Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{p0.x, p0.y}, {uv0.x, uv0.y}});
    vertices.push_back({{p0.x, p1.y}, {uv0.x, uv1.y}});
    vertices.push_back({{p1.x, p1.y}, {uv1.x, uv1.y}});
    vertices.push_back({{p1.x, p0.y}, {uv1.x, uv0.y}});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(base + i);
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    for (std::uint32_t i : {0u, 1u, 2u})
        indices.push_back(base + i);
}

UiMesh BuildImageMesh(const ImageShape& shape) {
    UiMesh m;
    ImageShape s = shape;
    // NaN passes through std::clamp unchanged, so a fill amount that is not finite is turned into
    // 0 first.
    s.fillAmount = std::clamp(std::isfinite(s.fillAmount) ? s.fillAmount : 0.0f, 0.0f, 1.0f);
    if (s.rect.width == 0 || s.rect.height == 0) return m;
    switch (s.type) {
        case engine::Image::Type::Simple:
            Simple(s, m);
            break;
        case engine::Image::Type::Sliced:
            Sliced(s, m);
            break;
        case engine::Image::Type::Tiled:
            Tiled(s, m);
            break;
        case engine::Image::Type::Filled:
            // An empty fill returns a mesh without vertices, so a caller has to accept one.
            if (s.fillAmount <= 0) break;
            if (s.fillMethod == engine::Image::FillMethod::Horizontal)
                Linear(s, m, true);
            else if (s.fillMethod == engine::Image::FillMethod::Vertical)
                Linear(s, m, false);
            else
                Radial(s, m);
            break;
    }
    return m;
}

}  // namespace frontend
