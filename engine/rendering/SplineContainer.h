// A smooth path through knots given in the object's space (a Catmull-Rom curve through every
// knot), evaluated in world space at a fraction of its length: 0 at the first knot, 1 at the
// end, which on a closed path is the first knot again. Fractions outside 0..1 are clamped.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

class SplineContainer : public Component {
public:
    std::vector<Vector3> knots;
    bool closed = false;

    Vector3 EvaluatePosition(float t) const;
    // Unit length; the object's forward when the path has no length.
    Vector3 EvaluateTangent(float t) const;
    // The object's up: the path carries no roll of its own.
    Vector3 EvaluateUpVector(float t) const;
    void Evaluate(float t, Vector3& position, Vector3& tangent, Vector3& up) const;
    // In the object's space.
    float LocalLength() const;

    void Reflect(Fields& f) override;

private:
    struct Sample {
        int segment;
        float u;  // within the segment, 0..1
    };
    int SegmentCount() const;
    Vector3 Point(int segment, float u) const;
    Vector3 Derivative(int segment, float u) const;
    Vector3 Knot(int index) const;
    // Where a fraction of the length falls.
    Sample Locate(float t) const;
    void BuildTable() const;

    // Cumulative length at each sample, rebuilt whenever the knots change.
    mutable std::vector<float> lengths_;
    mutable std::vector<Vector3> tableKnots_;
    mutable bool tableClosed_ = false;
};

}  // namespace engine
