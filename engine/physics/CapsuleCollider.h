// A capsule collider: `height` end to end along the local axis `direction` (0 x, 1 y, 2 z), round
// ends of `radius`. A height below twice the radius makes a sphere.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    CapsuleCollider();
    float radius() const { return shape().radius; }
    void SetRadius(float radius);
    float height() const { return shape().height; }
    void SetHeight(float height);
    int direction() const { return shape().direction; }
    // Axes outside 0-2 are refused with a warning.
    void SetDirection(int direction);
    void Reflect(Fields& f) override;
};

}  // namespace engine
