// The flight shared by the coin and star effects: an icon pops out at its spawn point into a
// point of the burst box, then flies to the counter, where the arrival runs; it then shrinks
// away and is destroyed.
#pragma once

#include <functional>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct IconFlightTimes {
    float scaleIn = 0.3f;
    float burst = 0.5f;
    float delay = 0.1f;
    float fly = 0.3f;
};

struct IconFlight {
    // The icon, made from `prefab` under `parent` at `from` (upright, scale 0); null without a
    // prefab. `destination` is read when the icon sets off for it.
    static engine::GameObject* Launch(const engine::GameObject* prefab, engine::Transform* parent,
                                      const engine::Vector3& from, const engine::Vector3& burstTo,
                                      engine::Transform* destination, const IconFlightTimes& times,
                                      std::function<void()> onArrive);
    // A uniform point of the box between two corners.
    static engine::Vector3 RandomPoint(const engine::Vector3& a, const engine::Vector3& b);
    // The counter's icon pops to 1.1 and back (0.05 s each).
    static void Pop(engine::Transform* icon);
    // The landed icon shrinks to 0 over 0.1 s and is destroyed.
    static void Vanish(engine::GameObject* icon);
};

}  // namespace game
