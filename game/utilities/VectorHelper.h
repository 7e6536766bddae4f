// Plane geometry on the x and y components (segments, polygons) and turns on the ground plane.
#pragma once

#include <span>

#include "engine/base/Math.h"

namespace game {

struct VectorHelper {
    // 0 collinear, 1 clockwise, 2 counter-clockwise.
    static int Orientation(engine::Vector2 p, engine::Vector2 q, engine::Vector2 r);
    // Whether q lies within the bounding box of p and r.
    static bool OnSegment(engine::Vector2 p, engine::Vector2 q, engine::Vector2 r);
    // Whether segment p1-q1 meets segment p2-q2, touching included.
    static bool DoIntersect(engine::Vector2 p1, engine::Vector2 q1, engine::Vector2 p2,
                            engine::Vector2 q2);
    static bool CheckIntersect(engine::Vector2 p1, engine::Vector2 q1, engine::Vector2 p2,
                               engine::Vector2 q2);
    // Even-odd rule; false for fewer than three vertices.
    static bool IsPointInPolygon(engine::Vector2 p, std::span<const engine::Vector2> polygon);
    // Whether `target` lies to the left of `current` seen from above.
    static bool IsLeft(engine::Vector3 current, engine::Vector3 target);
    // `target` turned by `angle` degrees about the world's up axis.
    static engine::Vector3 RotateVector(engine::Vector3 target, float angle);
};

}  // namespace game
