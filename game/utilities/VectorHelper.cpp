/*
 * Answers segment, polygon and turning questions from the arguments alone, keeping no state. The
 * segment test reduces to four turn directions, with a bounding-box check settling the collinear
 * cases. The polygon test works on x and y, while the left-side test and the rotation work on x
 * and z.
 */
#include "game/utilities/VectorHelper.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vector2;
using engine::Vector3;

int VectorHelper::Orientation(Vector2 p, Vector2 q, Vector2 r) {
    // Cross product of the steps p to q and q to r: (0,0), (1,0), (1,1) gives 0*0 - 1*1 = -1,
    // hence 2.
    const float value = (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
    if (value == 0.0f) return 0;
    return value > 0.0f ? 1 : 2;
}

bool VectorHelper::OnSegment(Vector2 p, Vector2 q, Vector2 r) {
    // This proves q is on the segment only when the three points are already known to be
    // collinear.
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.y <= std::max(p.y, r.y) &&
           q.y >= std::min(p.y, r.y);
}

bool VectorHelper::DoIntersect(Vector2 p1, Vector2 q1, Vector2 p2, Vector2 q2) {
    const int o1 = Orientation(p1, q1, p2);
    const int o2 = Orientation(p1, q1, q2);
    const int o3 = Orientation(p2, q2, p1);
    const int o4 = Orientation(p2, q2, q1);
    // Collinear segments give four zeros and fall through: (0,0)-(2,0) and (1,0)-(3,0) meet
    // because x = 1 lies within 0..2.
    if (o1 != o2 && o3 != o4) return true;
    // Collinear cases: an endpoint of one segment lying on the other.
    if (o1 == 0 && OnSegment(p1, p2, q1)) return true;
    if (o2 == 0 && OnSegment(p1, q2, q1)) return true;
    if (o3 == 0 && OnSegment(p2, p1, q2)) return true;
    if (o4 == 0 && OnSegment(p2, q1, q2)) return true;
    return false;
}

bool VectorHelper::CheckIntersect(Vector2 p1, Vector2 q1, Vector2 p2, Vector2 q2) {
    return DoIntersect(p1, q1, p2, q2);
}

bool VectorHelper::IsPointInPolygon(Vector2 p, std::span<const Vector2> polygon) {
    if (polygon.size() < 3) return false;
    float minX = polygon[0].x, maxX = polygon[0].x, minY = polygon[0].y, maxY = polygon[0].y;
    for (const Vector2& v : polygon) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) return false;

    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[j];
        // Counts edges crossed by a ray toward +x. The strict comparison on both ends counts a
        // shared vertex consistently and skips horizontal edges, so the division never sees b.y
        // equal to a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

bool VectorHelper::IsLeft(Vector3 current, Vector3 target) {
    // Forward (0,0,1) with target (-1,0,0) gives -1, so left; parallel directions give 0, so not
    // left.
    return current.z * target.x - current.x * target.z < 0.0f;
}

Vector3 VectorHelper::RotateVector(Vector3 target, float angle) {
    // Left-handed, Y up: a positive angle turns forward (+Z) toward right (+X).
    const float radians = angle * 3.14159265358979323846f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return Vector3(target.x * c + target.z * s, target.y, -target.x * s + target.z * c);
}

}  // namespace game
