// A box collider: `size` along the object's local axes, around `center`.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider();
    const Vector3& size() const { return shape().size; }
    // Negative sizes count as their absolute value.
    void SetSize(const Vector3& size);
    void Reflect(Fields& f) override;
};

}  // namespace engine
