/*
 * Stores the points of a line and derives width, colour and bounds from them. The points are in
 * world or object space according to useWorldSpace, and both bounds functions start from
 * PointBounds, transforming the box only when the requested space differs from that of the points.
 */
#include "engine/rendering/LineRenderer.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/BoundsMath.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line.
    positions_.resize(static_cast<std::size_t>(std::max(0, count)), Vector3(0.0f));
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Reads out of range give the origin without a warning, unlike SetPosition.
    if (index < 0 || index >= positionCount()) return Vector3(0.0f);
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer '" + name() + "': position index " + std::to_string(index) +
                     " is outside 0.." + std::to_string(positionCount() - 1));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::Reflect(Fields& f) {
    Renderer::Reflect(f);
    f("positions", positions_)("useWorldSpace", useWorldSpace)("loop", loop)(
        "startWidth", startWidth)("endWidth", endWidth)("widthMultiplier", widthMultiplier)(
        "startColor", startColor)("endColor", endColor)("numCornerVertices", numCornerVertices)(
        "numCapVertices", numCapVertices);
}

float LineRenderer::WidthAt(float t) const {
    // Widths 1 and 3 with a multiplier of 0.5 give 1 at the middle.
    return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier;
}

Color LineRenderer::ColorAt(float t) const {
    return Color::Lerp(startColor, endColor, t);
}

Bounds LineRenderer::PointBounds() const {
    if (positions_.empty()) return {};
    // Starts at the first point, since a default box could pull in the origin.
    Bounds b(positions_[0], Vector3(0.0f));
    for (const Vector3& p : positions_)
        b.Encapsulate(p);
    // Pads by the wider end, in the space of the points and so before any transform by the
    // callers.
    b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
    return b;
}

Bounds LineRenderer::localBounds() const {
    if (!useWorldSpace) return PointBounds();
    return TransformBounds(PointBounds(), transform()->worldToLocalMatrix());
}

Bounds LineRenderer::bounds() const {
    if (useWorldSpace) return PointBounds();
    return TransformBounds(PointBounds(), transform()->localToWorldMatrix());
}

LUMORA_REGISTER_COMPONENT(LineRenderer);

}  // namespace engine
