// A pool of scene-object copies keyed by their template: a spawn reuses a queued inactive copy
// or makes a new one; a despawn hides the copy and queues it again. The pools belong to the
// current world.
#pragma once

#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

struct SimplePool {
    // The queue capacity of a pool made by a spawn.
    static constexpr int DEFAULT_POOL_SIZE = 3;

    class Pool : public std::enable_shared_from_this<Pool> {
    public:
        Pool(engine::GameObject* prefab, int initialQty);

        // A queued copy that still exists, or a new one; placed and set active as asked.
        engine::GameObject* Spawn(const engine::Vector3& position,
                                  const engine::Quaternion& rotation, bool active);
        // Hides and queues an active copy; an inactive one is already queued.
        void Despawn(engine::GameObject* obj);
        // Queued copies that still exist.
        int StackCount() const;
        // Destroys every queued copy.
        void DestroyQueued();

    private:
        std::deque<engine::Ref<engine::GameObject>> inactive;
        engine::Ref<engine::GameObject> prefab;
    };

    // Added to every copy, so a despawn finds the copy's pool. A copy whose pool was cleared
    // since it was spawned is destroyed when it is despawned.
    class PoolMember : public engine::Component {
    public:
        std::weak_ptr<Pool> myPool;
    };

    // Makes the template's pool, with a queue of `qty`, when it has none yet.
    static void Init(engine::GameObject* prefab = nullptr, int qty = DEFAULT_POOL_SIZE);
    // Makes `qty` copies and leaves them queued inactive; nothing for a quantity of 0 or less.
    static std::vector<engine::GameObject*> Preload(engine::GameObject* prefab, int qty);

    static engine::GameObject* Spawn(engine::GameObject* prefab, const engine::Vector3& pos,
                                     const engine::Quaternion& rot, bool active = true);
    // At the origin with no rotation, active.
    static engine::GameObject* Spawn(engine::GameObject* prefab);
    // Pools by the component's object; the copy is always active.
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    static T* Spawn(T* prefab, const engine::Vector3& pos, const engine::Quaternion& rot,
                    bool active = true);
    template <class T>
    requires std::is_base_of_v<engine::Component, T>
    static T* Spawn(T* prefab);

    // A copy from no pool is destroyed.
    static void Despawn(engine::GameObject* obj);
    // Queued inactive copies of the template; 0 without a pool.
    static int GetStackCount(engine::GameObject* prefab);
    // Destroys the template's queued copies and forgets its pool; copies in use stay.
    static void ClearAllPoolType(engine::GameObject* prefab);
    // Destroys every queued copy and forgets every pool; copies in use stay.
    static void ClearPool();
};

template <class T>
requires std::is_base_of_v<engine::Component, T> T* SimplePool::Spawn(T* prefab,
                                                                      const engine::Vector3& pos,
                                                                      const engine::Quaternion& rot,
                                                                      bool) {
    if (!prefab) return nullptr;
    engine::GameObject* copy = Spawn(prefab->gameObject(), pos, rot, true);
    return copy ? copy->GetComponent<T>() : nullptr;
}

template <class T>
requires std::is_base_of_v<engine::Component, T> T* SimplePool::Spawn(T* prefab) {
    return Spawn(prefab, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), true);
}

}  // namespace game
