// Reusable copies of templates. Spawning takes an inactive copy of the template when one is
// pooled (or makes one) and enables it; despawning disables it and keeps it for the next spawn.
// Copies get their ordinary hooks: Awake once, OnEnable on every spawn, OnDisable on every
// despawn. Pooled copies wait in the persistent scene.
#pragma once

#include <map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class GameObject;
class Transform;
class World;

class ObjectPool : public System {
public:
    explicit ObjectPool(World& world) : world_(world) {}
    // The current world's pool.
    static ObjectPool& Get();

    // At a world position and rotation, under `parent` or as a root of the active scene.
    GameObject* Spawn(GameObject* original, const Vector3& position, const Quaternion& rotation,
                      Transform* parent = nullptr);
    // At the template's own local pose.
    GameObject* Spawn(GameObject* original, Transform* parent = nullptr);
    template <class T>
    T* Spawn(T* original, const Vector3& position, const Quaternion& rotation,
             Transform* parent = nullptr);

    // Back to the pool now, or at the end of the frame in which `delay` seconds of game time have
    // passed. A copy that did not come from a pool is destroyed instead.
    void Despawn(GameObject* copy, float delay = 0);
    // Makes copies ahead of time; they wait, never awoken, until spawned.
    void Preload(GameObject* original, int count);

    bool IsSpawned(const GameObject* copy) const;
    int CountPooled(const GameObject* original) const;
    int CountSpawned(const GameObject* original) const;
    // Destroys the pooled (not the spawned) copies of a template and forgets it.
    void Clear(const GameObject* original);

    static constexpr SystemSlot kSlot = SystemSlot::Pooling;

    void OnStage(FrameStage stage, World& world) override;

private:
    struct Entry {
        Ref<GameObject> original;
        std::vector<Ref<GameObject>> pooled;
        std::vector<Ref<GameObject>> spawned;
    };
    struct Delayed {
        Ref<GameObject> copy;
        double atTime;
    };
    Entry& EntryOf(GameObject* original);
    Entry* EntryOfCopy(const GameObject* copy, std::size_t* index);
    GameObject* Take(GameObject* original, Transform* parent);
    Transform* Holder();
    void DespawnNow(GameObject* copy);

    World& world_;
    std::map<int, Entry> entries_;  // by the template's instance id
    std::map<int, int> copyToTemplate_;
    std::vector<Delayed> delayed_;
    Ref<GameObject> holder_;
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::ObjectPool::Spawn(T* original, const Vector3& position, const Quaternion& rotation,
                             Transform* parent) {
    if (!original) return nullptr;
    GameObject* copy = Spawn(original->gameObject(), position, rotation, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}
