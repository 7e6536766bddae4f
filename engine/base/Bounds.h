// An axis-aligned box: centre and half-size.
#pragma once

#include <algorithm>

#include "engine/base/Math.h"

namespace engine {

// Stores a box as centre and half-size and works out the corners on demand, so growing it means
// going to corners and back through SetMinMax. That call doesn't sort its arguments: min must not
// exceed max on any axis, or the extents turn negative and Contains fails. A default box is a
// point at the origin, which stays inside after Encapsulate.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    Bounds() = default;
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    static Bounds MinMax(const Vector3& min, const Vector3& max) {
        Bounds b;
        b.SetMinMax(min, max);
        return b;
    }

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max) {
        center = (min + max) * 0.5f;
        extents = (max - min) * 0.5f;
    }
    void Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        SetMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
    }
    // The amount is added to the full size: 2 moves each face out by 1.
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }
    bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y &&
               p.z <= hi.z;
    }
    bool Intersects(const Bounds& b) const {
        const Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
        // Inclusive comparisons, so boxes that merely touch intersect.
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z &&
               hi.z >= blo.z;
    }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
