// Geometry built each frame for things that are not meshes: sprites, line strips and particle
// billboards.
#pragma once

#include "engine/base/Math.h"
#include "frontend/gl/GpuVertex.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace frontend {

// A sprite's quad on its object's XY plane (object space), pivot at the origin, facing -Z.
// `textureSize` is the size of the picture in pixels (the loaded image when the texture does
// not say). Without a sprite nothing is built.
GpuGeometry SpriteQuad(const engine::Sprite* sprite, engine::Vector2 textureSize,
                       engine::Color color, bool flipX, bool flipY);

// The line as a strip facing the camera, in world space, coloured and widened from start to
// end; u runs 0..1 along it.
GpuGeometry LineStrip(const engine::LineRenderer& line, engine::Vector3 cameraPosition);

// One camera-facing square per live particle, in world space.
GpuGeometry ParticleQuads(const engine::ParticleSystem& system, engine::Vector3 cameraRight,
                          engine::Vector3 cameraUp);

}  // namespace frontend
