// A sphere collider of `radius` around `center`; it grows with the largest axis of the scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider();
    float radius() const { return shape().radius; }
    void SetRadius(float radius);
    void Reflect(Fields& f) override;
};

}  // namespace engine
