// Leans a follower in the direction a scroll view moves, up to a distance at full speed, and
// brings it back to the centre when the scroll stops.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class UIScrollFollowHelper : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::RectTransform> follower;
    float maxScrollSpeed = 1000;
    engine::Vector2 maxDist{0, 0};

    // Where the follower leans at a scroll velocity.
    static engine::Vector2 Lean(engine::Vector2 velocity, float maxSpeed, engine::Vector2 maxDist);

    void Update() override;
    void Reflect(engine::Fields& f) override;
};

class MaterialOffsetControl : public engine::Behaviour {
public:
    // Authored; nothing reads it yet.
    engine::Vector2 offset{0, 0};

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
