#include "game/utils/LineSmoother.h"

#include <cmath>

namespace game {

namespace {

using engine::Vector3;

// Beyond this many pieces per pair the line gains nothing visible, and the count must stay
// within an int however small the segment size is.
constexpr double kMaxPiecesPerPair = 100000;

// Tangents of a cubic Hermite curve through the points at times 0, 1, 2, ...: each inner point
// takes the mean of its neighbouring slopes, an end point its one slope.
std::vector<Vector3> Tangents(const std::vector<Vector3>& p) {
    size_t n = p.size();
    std::vector<Vector3> m(n, Vector3(0));
    if (n < 2) return m;
    m[0] = p[1] - p[0];
    m[n - 1] = p[n - 1] - p[n - 2];
    for (size_t i = 1; i + 1 < n; ++i)
        m[i] = (p[i + 1] - p[i - 1]) * 0.5f;
    return m;
}

Vector3 Hermite(const Vector3& p0, const Vector3& m0, const Vector3& p1, const Vector3& m1,
                float u) {
    float u2 = u * u, u3 = u2 * u;
    return p0 * (2 * u3 - 3 * u2 + 1) + m0 * (u3 - 2 * u2 + u) + p1 * (-2 * u3 + 3 * u2) +
           m1 * (u3 - u2);
}

}  // namespace

std::vector<Vector3> LineSmoother::SmoothLine(const std::vector<Vector3>& points,
                                              float segmentSize) {
    if (!(segmentSize > 0)) return points;
    std::vector<Vector3> tangents = Tangents(points);
    std::vector<Vector3> out;
    for (size_t i = 0; i < points.size(); ++i) {
        out.push_back(points[i]);
        if (i + 1 >= points.size()) break;
        double pieces = std::floor(double(glm::length(points[i + 1] - points[i])) / segmentSize);
        if (!(pieces < kMaxPiecesPerPair)) pieces = kMaxPiecesPerPair;  // also catches NaN
        int n = static_cast<int>(pieces);
        for (int s = 1; s < n; ++s) {
            out.push_back(Hermite(points[i], tangents[i], points[i + 1], tangents[i + 1],
                                  float(s) / float(n)));
        }
    }
    return out;
}

}  // namespace game
