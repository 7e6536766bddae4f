// Shared pieces of the navigation tests: agents in the test house and frames until something
// holds.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/testing/TestHouse.h"

namespace engine::navtest {

constexpr float kFrame = 1.0f / 60.0f;

inline NavMeshAgent* MakeAgent(const char* name, const Vector3& at, float radius = 0.3f) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->SetRadius(radius);
    agent->SetHeight(1.8f);
    return agent;
}

// Steps frames until `done` holds (checked after each frame); returns the frames taken, or -1
// when `maxFrames` ran out. `each` runs after every frame.
inline int StepUntil(engine::testing::TestWorld& world, const std::function<bool()>& done,
                     int maxFrames, const std::function<void()>& each = {}) {
    for (int i = 1; i <= maxFrames; ++i) {
        world.StepFrames(1, kFrame);
        if (each) each();
        if (done()) return i;
    }
    return -1;
}

inline float Flat(const Vector3& a, const Vector3& b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

}  // namespace engine::navtest
