/*
 * Recycles copies of template objects through one queue per template, held in a system of the
 * current world. A spawn creates the template's pool if needed, takes a queued copy or
 * instantiates one, and tags new copies with a weak link to their pool. A despawn follows that
 * link back to the queue, or destroys the object when the link leads nowhere. Clearing destroys
 * what is queued and drops the pool, which breaks the link of copies still in use.
 */
#include "game/utilities/SimplePool.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace game {

namespace {

// The pools of one world, by the template's instance id.
struct SimplePoolState final : engine::System {
    // These are the lasting owners: copies hold only weak links, so erasing an entry lets its pool
    // die.
    std::map<int, std::shared_ptr<SimplePool::Pool>> pools;
};

SimplePoolState* State() {
    engine::World* world = engine::World::Current();
    return world ? &world->GetSystem<SimplePoolState>() : nullptr;
}

std::shared_ptr<SimplePool::Pool> PoolOf(engine::GameObject* prefab) {
    SimplePoolState* state = State();
    if (!state || !prefab) return nullptr;
    auto found = state->pools.find(prefab->GetInstanceID());
    return found == state->pools.end() ? nullptr : found->second;
}

}  // namespace

SimplePool::Pool::Pool(engine::GameObject* prefab, int) : prefab(prefab) {}

engine::GameObject* SimplePool::Pool::Spawn(const engine::Vector3& position,
                                            const engine::Quaternion& rotation, bool active) {
    engine::GameObject* obj = nullptr;
    // Handles of copies destroyed elsewhere read as null and are dropped on the way. With two dead
    // handles ahead of a live one, the third is returned and all three leave the queue.
    while (!obj && !inactive.empty()) {
        obj = inactive.front().get();
        inactive.pop_front();
    }
    if (!obj) {
        if (!prefab) {
            engine::Log::Warning("SimplePool: the template of a pool is gone; nothing spawned");
            return nullptr;
        }
        obj = engine::Instantiate(prefab.get(), position, rotation);
        if (!obj) return nullptr;
        // A template that is itself a pooled copy brings its member along: reuse it.
        PoolMember* member = obj->GetComponent<PoolMember>();
        if (!member) member = obj->AddComponent<PoolMember>();
        // Needs a pool owned by a shared_ptr, as Init makes it; otherwise the link would be empty
        // and a despawn would destroy the copy.
        member->myPool = weak_from_this();
    }
    // A reused copy still stands where it was hidden, so it is moved before it is activated.
    obj->transform()->SetPositionAndRotation(position, rotation);
    obj->SetActive(active);
    return obj;
}

void SimplePool::Pool::Despawn(engine::GameObject* obj) {
    // Without this test, despawning a copy twice would queue it twice and hand one object to two
    // later spawns.
    if (!obj->activeSelf()) return;
    obj->SetActive(false);
    inactive.emplace_back(obj);
}

int SimplePool::Pool::StackCount() const {
    int count = 0;
    for (const auto& copy : inactive) {
        if (copy) ++count;
    }
    return count;
}

void SimplePool::Pool::DestroyQueued() {
    for (const auto& copy : inactive) {
        if (copy) engine::Object::Destroy(copy.get());
    }
    inactive.clear();
}

void SimplePool::Init(engine::GameObject* prefab, int qty) {
    SimplePoolState* state = State();
    if (!state || !prefab) return;
    const int id = prefab->GetInstanceID();
    // An existing pool keeps its queue, which is why each spawn can call Init first.
    if (state->pools.find(id) == state->pools.end()) {
        state->pools.emplace(id, std::make_shared<Pool>(prefab, qty));
    }
}

std::vector<engine::GameObject*> SimplePool::Preload(engine::GameObject* prefab, int qty) {
    std::vector<engine::GameObject*> copies;
    if (!prefab || qty < 0) return copies;
    Init(prefab, qty);
    copies.reserve(static_cast<std::size_t>(qty));
    for (int i = 0; i < qty; ++i) {
        if (engine::GameObject* copy =
                Spawn(prefab, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))) {
            copies.push_back(copy);
        }
    }
    // Hiding waits until all spawns are done: a copy queued inside the loop above would be taken
    // again by the next spawn. Copies already queued count towards the quantity, so asking for 3
    // with 2 live ones queued instantiates just one.
    for (engine::GameObject* copy : copies)
        Despawn(copy);
    return copies;
}

engine::GameObject* SimplePool::Spawn(engine::GameObject* prefab, const engine::Vector3& pos,
                                      const engine::Quaternion& rot, bool active) {
    if (!prefab) return nullptr;
    Init(prefab, DEFAULT_POOL_SIZE);
    std::shared_ptr<Pool> pool = PoolOf(prefab);
    return pool ? pool->Spawn(pos, rot, active) : nullptr;
}

engine::GameObject* SimplePool::Spawn(engine::GameObject* prefab) {
    return Spawn(prefab, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), true);
}

void SimplePool::Despawn(engine::GameObject* obj) {
    if (!obj) return;
    PoolMember* member = obj->GetComponent<PoolMember>();
    std::shared_ptr<Pool> pool = member ? member->myPool.lock() : nullptr;
    if (!pool) {
        engine::Object::Destroy(obj);
        return;
    }
    pool->Despawn(obj);
}

int SimplePool::GetStackCount(engine::GameObject* prefab) {
    std::shared_ptr<Pool> pool = PoolOf(prefab);
    return pool ? pool->StackCount() : 0;
}

void SimplePool::ClearAllPoolType(engine::GameObject* prefab) {
    std::shared_ptr<Pool> pool = PoolOf(prefab);
    if (!pool) return;
    pool->DestroyQueued();
    // A pool was found above, so both the world's state and `prefab` are known to be non-null
    // here.
    State()->pools.erase(prefab->GetInstanceID());
}

void SimplePool::ClearPool() {
    SimplePoolState* state = State();
    if (!state) return;
    for (auto& [id, pool] : state->pools)
        pool->DestroyQueued();
    state->pools.clear();
}

LUMORA_REGISTER_COMPONENT(SimplePool::PoolMember);

}  // namespace game
