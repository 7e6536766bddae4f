#include "game/utils/Utils.h"

#include <cmath>

namespace game {

// Vectors --------------------------------------------------------------------------------------

namespace {

// A float's exact value times 10^places fits a double exactly for the places the game uses, so
// the rounding sees the true midpoint.
float RoundComponent(float value, int decimalPlaces) {
    if (decimalPlaces < 0 || decimalPlaces > 15 || !std::isfinite(value)) return value;
    const double scale = std::pow(10.0, decimalPlaces);
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

}  // namespace

engine::Vector2 Utils::Round(engine::Vector2 v, int decimalPlaces) {
    return {RoundComponent(v.x, decimalPlaces), RoundComponent(v.y, decimalPlaces)};
}

engine::Vector3 Utils::Round(engine::Vector3 v, int decimalPlaces) {
    return {RoundComponent(v.x, decimalPlaces), RoundComponent(v.y, decimalPlaces),
            RoundComponent(v.z, decimalPlaces)};
}

void Utils::FlipVector3(std::vector<engine::Vector3>& points, bool flipX, bool flipY) {
    for (engine::Vector3& p : points)
        FlipPoint(p, flipX, flipY);
}

bool Utils::IsCollider(engine::Vector2 posObject1, engine::Vector2 boxObject1,
                       engine::Vector2 posObject2, engine::Vector2 boxObject2) {
    return std::fabs(posObject1.x - posObject2.x) < boxObject1.x + boxObject2.x &&
           std::fabs(posObject1.y - posObject2.y) < boxObject1.y + boxObject2.y;
}

}  // namespace game
