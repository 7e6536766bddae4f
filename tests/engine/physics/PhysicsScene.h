// Small scene builders and a callback recorder for the physics component tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::physics_test {

// Frames of exactly one fixed step each.
constexpr float kFrame = 0.02f;

// Writes "<hook> <other object>" for every physics callback it gets.
class Probe : public Behaviour {
public:
    // Entries in the order the callbacks arrive. Names are copied in as text, so entries stay
    // readable after the other object is destroyed.
    std::vector<std::string> log;
    std::vector<Collision> collisions;  // copies; their pointers are only read while alive

    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { Hit("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Hit("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Hit("CollisionExit", c); }

    // Compares the whole entry, so the hook and the name must both match: "TriggerEnter Ball" does
    // not count "TriggerEnter Ballast".
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : log)
            n += e == entry;
        return n;
    }
    // Searching backwards from position 0 can match only at the start, so "Collision" counts
    // enters, stays and exits alike, whatever the object.
    int CountPrefix(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : log)
            n += e.rfind(prefix, 0) == 0;
        return n;
    }

private:
    void Note(const char* hook, Collider& other) {
        log.push_back(std::string(hook) + " " + other.gameObject()->name());
    }
    // Names the object that holds the collider, which for a compound body is the child, not the
    // object with the Rigidbody. Trigger entries add nothing to collisions, so its indices need
    // not match those of log.
    void Hit(const char* hook, const Collision& c) {
        log.push_back(std::string(hook) + " " + c.collider()->gameObject()->name());
        collisions.push_back(c);
    }
};

// Takes full edge lengths, centred on the position. No Rigidbody is added, so the box is static
// unless a test gives it one or parents it to a body.
inline GameObject* Box(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

// The centre at -0.5 with a thickness of 1 puts the upper face at y 0, so heights in the tests are
// heights above the floor.
inline GameObject* Floor() {
    return Box("Floor", Vector3(0, -0.5f, 0), Vector3(100, 1, 100));
}

// Comes with a Rigidbody and falls by default; tests that need it to hover or fly straight turn
// gravity off.
inline GameObject* Ball(const std::string& name, Vector3 position, float radius = 0.25f,
                        float mass = 1) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    go->AddComponent<Rigidbody>()->SetMass(mass);
    return go;
}

}  // namespace engine::physics_test
