// An axis-aligned rectangle in a UI element's local space (y up): position is the minimum corner.
#pragma once

#include <algorithm>

#include "engine/base/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    float xMin() const { return std::min(x, x + width); }
    float xMax() const { return std::max(x, x + width); }
    float yMin() const { return std::min(y, y + height); }
    float yMax() const { return std::max(y, y + height); }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges are inside: a point on the border hits.
    bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax();
    }
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // The common part of two rectangles; empty (zero size) when they do not meet.
    Rect Intersection(const Rect& o) const {
        float x0 = std::max(xMin(), o.xMin()), y0 = std::max(yMin(), o.yMin());
        float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        if (x1 < x0 || y1 < y0) return {x0, y0, 0, 0};
        return MinMaxRect(x0, y0, x1, y1);
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
