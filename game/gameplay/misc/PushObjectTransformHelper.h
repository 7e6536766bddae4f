// Places a pushed object by its handle (the vacuum cleaner held by its grip): it faces the
// pusher's way and its handle meets the hand on the floor plan.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class PushObjectTransformHelper : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> handlePoint;
    // Shifts of the placed object: x along its right axis, y along its forward axis.
    engine::Vector2 offset{0, 0};

    // Turns to face `forward`, then moves so that the handle lands on `contact` in x and z,
    // shifted by the offset; the height is the contact's plus the offset's vertical part.
    void MatchContact(const engine::Vector3& contact, const engine::Vector3& forward);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
