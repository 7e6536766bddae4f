// What the files of NavMeshSystem share: limits, and small conversions between the engine's
// vectors and Detour's.
#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <type_traits>

#include "engine/base/Math.h"

namespace engine::navmesh {

static_assert(std::is_same_v<dtPolyRef, unsigned>, "polygon handles are kept as unsigned");

inline constexpr int kMaxCorners = 128;
inline constexpr int kMinCrowd = 32;
inline constexpr unsigned short kAllFlags = 0xffff;
// An agent this close to its point (across the ground) stands on it.
inline constexpr float kLanding = 1e-3f;

inline Vector3 V(const float* p) {
    return Vector3(p[0], p[1], p[2]);
}

inline float Distance2D(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

inline unsigned short FlagsOf(int areaMask) {
    return static_cast<unsigned short>(unsigned(areaMask) & kAllFlags);
}

inline std::string Describe(const Vector3& p) {
    char text[96];
    std::snprintf(text, sizeof(text), "(%.2f, %.2f, %.2f)", double(p.x), double(p.y), double(p.z));
    return text;
}

}  // namespace engine::navmesh
