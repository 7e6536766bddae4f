// Bounds carried through a transform.
#pragma once

#include "engine/base/Bounds.h"
#include "engine/base/Math.h"

namespace engine {

// The axis-aligned box holding `local` once moved by `m` (rotation, scale and translation).
inline Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    const Vector3 c = Vector3(m * Vector4(local.center, 1.0f));
    Vector3 e(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 column = Vector3(m[axis]);  // where the local axis goes
        e += glm::abs(column) * local.extents[axis];
    }
    Bounds out;
    out.center = c;
    out.extents = e;
    return out;
}

}  // namespace engine
