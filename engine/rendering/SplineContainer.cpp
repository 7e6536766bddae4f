/*
 * Evaluates a smooth path through knots at a fraction of its length. A query goes through Locate,
 * which searches a table of cumulative lengths for the segment and local parameter, then through
 * Point or Derivative, and the transform carries the result to world space. The table is built
 * lazily by BuildTable, so even a const query may write to the object.
 */
#include "engine/rendering/SplineContainer.h"

#include <algorithm>

#include "engine/base/Mathf.h"
#include "engine/base/VectorMath.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
// Chords per segment in the length table. BuildTable fills it and Locate divides by the same
// number to get back to a segment.
constexpr int kSamplesPerSegment = 16;
}

int SplineContainer::SegmentCount() const {
    const int n = static_cast<int>(knots.size());
    if (n < 2) return 0;
    return closed ? n : n - 1;
}

// Past the ends of an open path the knots are mirrored, so the curve leaves its end knots
// heading at the next one.
Vector3 SplineContainer::Knot(int index) const {
    const int n = static_cast<int>(knots.size());
    // The second modulo keeps negative indices in range: with n = 4, index -1 gives (-1 + 4) % 4 =
    // 3, the last knot.
    if (closed) return knots[((index % n) + n) % n];
    // Mirroring reads two knots, so an open path needs at least two before this is called.
    if (index < 0) return knots[0] * 2.0f - knots[1];
    if (index >= n) return knots[n - 1] * 2.0f - knots[n - 2];
    return knots[index];
}

Vector3 SplineContainer::Point(int segment, float u) const {
    // The piece runs from p1 at u = 0 to p2 at u = 1; p0 and p3 only shape it.
    const Vector3 p0 = Knot(segment - 1), p1 = Knot(segment), p2 = Knot(segment + 1),
                  p3 = Knot(segment + 2);
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vector3 SplineContainer::Derivative(int segment, float u) const {
    const Vector3 p0 = Knot(segment - 1), p1 = Knot(segment), p2 = Knot(segment + 1),
                  p3 = Knot(segment + 2);
    // The term-by-term derivative of the cubic in Point, so the two must change together.
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u +
                   3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * u * u);
}

void SplineContainer::BuildTable() const {
    // The knots are public and change without notice, so they are compared with a copy. The
    // emptiness test forces the first build, when no knots would already equal the empty copy.
    if (tableKnots_ == knots && tableClosed_ == closed && !lengths_.empty()) return;
    tableKnots_ = knots;
    tableClosed_ = closed;
    // The leading 0 keeps back() valid with no segments and gives Locate an entry before the first
    // sample.
    lengths_.assign(1, 0.0f);
    const int segments = SegmentCount();
    Vector3 last = segments > 0 ? Point(0, 0) : Vector3(0.0f);
    for (int s = 0; s < segments; ++s) {
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            const Vector3 p = Point(s, static_cast<float>(i) / kSamplesPerSegment);
            lengths_.push_back(lengths_.back() + VectorMath::Distance(last, p));
            last = p;
        }
    }
}

float SplineContainer::LocalLength() const {
    BuildTable();
    return lengths_.back();
}

SplineContainer::Sample SplineContainer::Locate(float t) const {
    BuildTable();
    const int segments = SegmentCount();
    if (segments == 0) return {0, 0};
    const float total = lengths_.back();
    const float clamped = Mathf::Clamp01(t);
    // Coinciding knots leave no length to divide by, so the fraction picks a segment directly.
    if (total <= 0) return {std::min(segments - 1, static_cast<int>(clamped * segments)), 0};
    const float target = clamped * total;
    // The first sample at or past the target, then a straight share between it and the one
    // before.
    auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), target);
    if (it == lengths_.end()) it = lengths_.end() - 1;
    const int index = static_cast<int>(it - lengths_.begin());
    const float before = lengths_[index - 1], after = lengths_[index];
    const float share = after > before ? (target - before) / (after - before) : 0.0f;
    // Index 20 with share 0.5 gives 19.5 / 16 = 1.21875: segment 1 at u = 0.21875.
    const float step = (static_cast<float>(index - 1) + share) / kSamplesPerSegment;
    // At t = 1 step equals the segment count; the limit keeps the last segment, with u = 1.
    const int segment = std::min(segments - 1, static_cast<int>(step));
    return {segment, Mathf::Clamp01(step - static_cast<float>(segment))};
}

Vector3 SplineContainer::EvaluatePosition(float t) const {
    if (knots.empty()) return transform()->position();
    if (knots.size() == 1) return transform()->TransformPoint(knots[0]);
    const Sample at = Locate(t);
    return transform()->TransformPoint(Point(at.segment, at.u));
}

Vector3 SplineContainer::EvaluateTangent(float t) const {
    if (knots.size() < 2) return transform()->forward();
    const Sample at = Locate(t);
    const Vector3 tangent =
        VectorMath::Normalized(transform()->TransformVector(Derivative(at.segment, at.u)));
    // A zero derivative has no direction to report.
    return tangent == Vector3(0.0f) ? transform()->forward() : tangent;
}

Vector3 SplineContainer::EvaluateUpVector(float) const {
    return transform()->up();
}

void SplineContainer::Evaluate(float t, Vector3& position, Vector3& tangent, Vector3& up) const {
    position = EvaluatePosition(t);
    tangent = EvaluateTangent(t);
    up = EvaluateUpVector(t);
}

void SplineContainer::Reflect(Fields& f) {
    f("knots", knots)("closed", closed);
}

LUMORA_REGISTER_COMPONENT(SplineContainer);

}  // namespace engine
