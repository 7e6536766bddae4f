// A rectangle of floats, minimum corner plus size, y up: camera viewport rects (normalised or in
// pixels) and sprite areas of a texture.
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct FloatRect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr FloatRect() = default;
    constexpr FloatRect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }

    friend bool operator==(const FloatRect&, const FloatRect&) = default;
};

}  // namespace engine
