/*
 * Turns sprites, lines and particle systems into vertices and indices on the CPU, ready to upload.
 * Sprites stay in object space and need their object's matrix when drawn, while lines and
 * particles come out in world space. An input with nothing to show gives empty geometry. Quad adds
 * the indices for the four corners pushed just before it, so corner order and call order matter.
 */
#include "frontend/render/DynamicGeometry.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/Sprite.h"

namespace frontend {

namespace {

// Works on the last four vertices, so call it straight after pushing them: with 8 vertices the
// base is 4 and the indices are 4, 5, 6, 4, 6, 7.
void Quad(GpuGeometry& g) {
    const auto base = static_cast<std::uint32_t>(g.vertices.size() - 4);
    // Corners come bottom-left, top-left, top-right, bottom-right: clockwise seen from the front.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        g.indices.push_back(base + i);
}

GpuVertex Vertex(engine::Vector3 p, engine::Vector2 uv, engine::Vector4 color,
                 engine::Vector3 normal = {0, 0, -1}) {
    GpuVertex v;
    v.position = p;
    v.normal = normal;
    v.uv = uv;
    v.color = color;
    return v;
}

}  // namespace

GpuGeometry SpriteQuad(const engine::Sprite* sprite, engine::Vector2 textureSize,
                       engine::Color color, bool flipX, bool flipY) {
    GpuGeometry g;
    if (!sprite) return g;
    engine::FloatRect r = sprite->textureRect();
    // A sprite without a usable rect shows the whole picture.
    if (r.width <= 0 || r.height <= 0) r = {0, 0, textureSize.x, textureSize.y};
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
    // A 200 x 100 pixel rect at 100 pixels per unit is 2 x 1 units; with the pivot at (0.5, 0.5)
    // it spans -1 to 1 across and -0.5 to 0.5 up.
    const float w = r.width / ppu, h = r.height / ppu;
    const float x0 = -sprite->pivot.x * w, y0 = -sprite->pivot.y * h;
    const float tw = textureSize.x > 0 ? textureSize.x : 1,
                th = textureSize.y > 0 ? textureSize.y : 1;
    float u0 = r.x / tw, u1 = (r.x + r.width) / tw, v0 = r.y / th, v1 = (r.y + r.height) / th;
    // Flipping swaps texture coordinates and leaves the corners alone, so the winding and the
    // quad's place do not change.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const engine::Vector4 c = color.ToVector4();
    g.vertices.push_back(Vertex({x0, y0, 0}, {u0, v0}, c));
    g.vertices.push_back(Vertex({x0, y0 + h, 0}, {u0, v1}, c));
    g.vertices.push_back(Vertex({x0 + w, y0 + h, 0}, {u1, v1}, c));
    g.vertices.push_back(Vertex({x0 + w, y0, 0}, {u1, v0}, c));
    Quad(g);
    return g;
}

GpuGeometry LineStrip(const engine::LineRenderer& line, engine::Vector3 cameraPosition) {
    GpuGeometry g;
    std::vector<engine::Vector3> points = line.positions();
    if (points.size() < 2) return g;
    if (!line.useWorldSpace) {
        const engine::Matrix4x4 m = line.transform()->localToWorldMatrix();
        for (auto& p : points)
            p = engine::Vector3(m * engine::Vector4(p, 1));
    }
    // Repeating the first point adds the closing segment and its length, so t still reaches 1 at
    // the end.
    if (line.loop) points.push_back(points.front());
    std::vector<float> along(points.size(), 0.0f);
    for (size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
    const float total = along.back();
    for (size_t i = 0; i < points.size(); ++i) {
        // Inner points take their direction from both neighbours, which smooths the joint; the two
        // ends have one neighbour and use that segment alone.
        const engine::Vector3 prev = points[i == 0 ? 0 : i - 1];
        const engine::Vector3 next = points[i + 1 < points.size() ? i + 1 : i];
        engine::Vector3 tangent = next - prev;
        // The fallbacks from here on cover coinciding points, a camera on the line and a line
        // pointing at the camera. Without them normalize would divide by zero and put NaN in the
        // vertices.
        if (glm::dot(tangent, tangent) < 1e-12f) tangent = {1, 0, 0};
        engine::Vector3 toCamera = cameraPosition - points[i];
        if (glm::dot(toCamera, toCamera) < 1e-12f) toCamera = {0, 0, -1};
        engine::Vector3 side = glm::cross(tangent, toCamera);
        if (glm::dot(side, side) < 1e-12f) side = glm::cross(tangent, engine::Vector3(0, 1, 0));
        if (glm::dot(side, side) < 1e-12f) side = {1, 0, 0};
        // Progress goes by length, not by point number. If all points coincide the index is used
        // instead; there are at least two points, so the divisor is not zero.
        const float t = total > 0 ? along[i] / total : float(i) / float(points.size() - 1);
        side = glm::normalize(side) * (line.WidthAt(t) * 0.5f);
        const engine::Vector4 c = line.ColorAt(t).ToVector4();
        const engine::Vector3 n = glm::normalize(toCamera);
        g.vertices.push_back(Vertex(points[i] - side, {t, 0}, c, n));
        g.vertices.push_back(Vertex(points[i] + side, {t, 1}, c, n));
    }
    // Each point owns two vertices, so segment 1 starts at vertex 2 and uses 2, 3, 5 and 2, 5, 4.
    for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
        const std::uint32_t a = i * 2;
        for (std::uint32_t k : {a, a + 1, a + 3, a, a + 3, a + 2})
            g.indices.push_back(k);
    }
    return g;
}

GpuGeometry ParticleQuads(const engine::ParticleSystem& system, engine::Vector3 right,
                          engine::Vector3 up) {
    GpuGeometry g;
    const auto& particles = system.particles();
    if (particles.empty()) return g;
    const bool local = system.simulationSpace == engine::ParticleSystemSimulationSpace::Local;
    const engine::Matrix4x4 m = system.transform()->localToWorldMatrix();
    g.vertices.reserve(particles.size() * 4);
    g.indices.reserve(particles.size() * 6);
    // With right (1, 0, 0) and up (0, 1, 0) this is (0, 0, -1), back towards a camera looking
    // along +Z.
    const engine::Vector3 normal = glm::cross(up, right);
    for (const engine::Particle& p : particles) {
        if (!std::isfinite(p.size) || p.size <= 0) continue;
        // Only the centre goes through the matrix, so the system's rotation and scale move
        // particles without turning or resizing the squares.
        const engine::Vector3 centre =
            local ? engine::Vector3(m * engine::Vector4(p.position, 1)) : p.position;
        const engine::Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        const engine::Vector4 c = p.color.ToVector4();
        g.vertices.push_back(Vertex(centre - r - u, {0, 0}, c, normal));
        g.vertices.push_back(Vertex(centre - r + u, {0, 1}, c, normal));
        g.vertices.push_back(Vertex(centre + r + u, {1, 1}, c, normal));
        g.vertices.push_back(Vertex(centre + r - u, {1, 0}, c, normal));
        Quad(g);
    }
    return g;
}

}  // namespace frontend
