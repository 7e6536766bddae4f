// A strip through points, with widths and colours from its start to its end.
#pragma once

#include <vector>

#include "engine/rendering/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;  // points in world space, else in the object's space
    bool loop = false;          // joins the last point to the first
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    int numCornerVertices = 0;
    int numCapVertices = 0;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    // Out of range indices are refused (with a warning) and change nothing.
    void SetPosition(int index, const Vector3& position);
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    // Width at a fraction of the line (0 start, 1 end), multiplier included.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;

    void Reflect(Fields& f) override;
    Bounds localBounds() const override;
    Bounds bounds() const override;

private:
    Bounds PointBounds() const;
    std::vector<Vector3> positions_;
};

}  // namespace engine
