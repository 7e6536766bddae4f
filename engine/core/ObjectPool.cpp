/*
 * Recycles copies of templates by moving them between two lists kept per template, pooled and
 * spawned. A spawn takes a pooled copy or instantiates one, places it and then activates it; a
 * despawn deactivates it and parks it under a holder object. A second map links a copy's instance
 * id to its template's, which is how a despawn finds the right lists. Delayed despawns wait in a
 * queue that the end-of-frame stage drains.
 */
#include "engine/core/ObjectPool.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"

namespace engine {

// Requires a current world, since the pointer is dereferenced without a null case.
ObjectPool& ObjectPool::Get() {
    return World::Current()->GetSystem<ObjectPool>();
}

ObjectPool::Entry& ObjectPool::EntryOf(GameObject* original) {
    Entry& e = entries_[original->GetInstanceID()];
    if (!e.original) e.original = original;
    return e;
}

// Follows copy id to template id to entry, then searches that entry's spawned list, so the cost
// grows with the number of spawned copies. A copy that is pooled also gives null; DespawnNow tells
// it from a foreign object by its link in copyToTemplate_.
ObjectPool::Entry* ObjectPool::EntryOfCopy(const GameObject* copy, std::size_t* index) {
    if (!copy) return nullptr;
    auto link = copyToTemplate_.find(copy->GetInstanceID());
    if (link == copyToTemplate_.end()) return nullptr;
    auto entry = entries_.find(link->second);
    if (entry == entries_.end()) return nullptr;
    auto& spawned = entry->second.spawned;
    for (std::size_t i = 0; i < spawned.size(); ++i) {
        if (spawned[i].get() == copy) {
            if (index) *index = i;
            return &entry->second;
        }
    }
    return nullptr;
}

// Made on first use, and made again if the holder has been destroyed since.
Transform* ObjectPool::Holder() {
    if (!holder_) {
        GameObject* holder = world_.CreateGameObject("(pool)", nullptr, world_.persistentScene());
        holder_ = holder;
    }
    return holder_->transform();
}

// Hands out the most recently pooled copy first and returns it still inactive, so that the caller
// can set its pose before activation runs any hooks. Null means the pool had no live copy left.
GameObject* ObjectPool::Take(GameObject* original, Transform* parent) {
    Entry& e = EntryOf(original);
    // Copies destroyed while pooled (or with their scene) are skipped.
    while (!e.pooled.empty()) {
        Ref<GameObject> copy = e.pooled.back();
        e.pooled.pop_back();
        if (!copy) continue;
        copy->transform()->SetParent(parent, false);
        // With no parent the copy would otherwise remain in the persistent scene, where the holder
        // lives.
        if (!parent) world_.MoveGameObjectToScene(copy.get(), world_.activeScene());
        e.spawned.push_back(copy);
        return copy.get();
    }
    return nullptr;
}

GameObject* ObjectPool::Spawn(GameObject* original, const Vector3& position,
                              const Quaternion& rotation, Transform* parent) {
    if (!original || !original->alive()) {
        Log::Error("Spawn: the template is missing or destroyed");
        return nullptr;
    }
    if (GameObject* copy = Take(original, parent)) {
        copy->transform()->SetPositionAndRotation(position, rotation);
        copy->SetActive(true);
        return copy;
    }
    GameObject* copy = Instantiate(original, position, rotation, parent);
    if (!copy) return nullptr;
    // The link and the spawned entry are recorded before SetActive, so a hook run by that call can
    // already despawn the copy.
    copyToTemplate_[copy->GetInstanceID()] = original->GetInstanceID();
    EntryOf(original).spawned.emplace_back(copy);
    copy->SetActive(true);
    return copy;
}

GameObject* ObjectPool::Spawn(GameObject* original, Transform* parent) {
    if (!original || !original->alive()) {
        Log::Error("Spawn: the template is missing or destroyed");
        return nullptr;
    }
    if (GameObject* copy = Take(original, parent)) {
        Transform* t = copy->transform();
        // A reused copy still has the pose of its last use, so all three local parts are reset
        // from the template.
        t->SetLocalPosition(original->transform()->localPosition());
        t->SetLocalRotation(original->transform()->localRotation());
        t->SetLocalScale(original->transform()->localScale());
        copy->SetActive(true);
        return copy;
    }
    GameObject* copy = Instantiate(original, parent);
    if (!copy) return nullptr;
    copyToTemplate_[copy->GetInstanceID()] = original->GetInstanceID();
    EntryOf(original).spawned.emplace_back(copy);
    copy->SetActive(true);
    return copy;
}

void ObjectPool::Despawn(GameObject* copy, float delay) {
    if (!copy || !copy->alive()) return;
    if (delay > 0) {
        // For example, a delay of 0.5 at time 10 gives 10.5, and the copy goes back at the first
        // end of frame whose time is at least that.
        delayed_.push_back({Ref<GameObject>(copy), world_.time().time + double(delay)});
        return;
    }
    DespawnNow(copy);
}

void ObjectPool::DespawnNow(GameObject* copy) {
    std::size_t index = 0;
    Entry* e = EntryOfCopy(copy, &index);
    if (!e) {
        if (copyToTemplate_.count(copy->GetInstanceID())) return;  // already pooled
        Log::Warning("Despawn: '" + copy->name() + "' did not come from a pool; destroyed");
        world_.Destroy(copy);
        return;
    }
    // Taken off the spawned list before deactivation: if an OnDisable hook despawns the same copy
    // again, the nested call finds only its link and returns.
    e->spawned.erase(e->spawned.begin() + std::ptrdiff_t(index));
    copy->SetActive(false);
    // An OnDisable hook may have destroyed the copy, which then must not be pooled.
    if (!copy->alive()) return;
    copy->transform()->SetParent(Holder(), false);
    e->pooled.emplace_back(copy);
}

void ObjectPool::Preload(GameObject* original, int count) {
    if (!original || !original->alive() || count <= 0) return;
    Entry& e = EntryOf(original);
    Lifecycle& lifecycle = world_.lifecycle();
    for (int i = 0; i < count; ++i) {
        // The batch holds hooks back while the copy is made. It is inactive by the time the batch
        // closes, so its Awake waits for the first spawn.
        lifecycle.OpenBatch();
        GameObject* copy = Instantiate(original, Holder());
        if (copy) copy->SetActive(false);
        lifecycle.CloseBatch();
        if (!copy) return;
        copyToTemplate_[copy->GetInstanceID()] = original->GetInstanceID();
        e.pooled.emplace_back(copy);
    }
}

bool ObjectPool::IsSpawned(const GameObject* copy) const {
    return const_cast<ObjectPool*>(this)->EntryOfCopy(copy, nullptr) != nullptr;
}

// Looks the entry up without creating one, and counts live references only, because copies
// destroyed while pooled stay listed until Take pops them.
int ObjectPool::CountPooled(const GameObject* original) const {
    if (!original) return 0;
    auto found = entries_.find(original->GetInstanceID());
    if (found == entries_.end()) return 0;
    return int(std::count_if(found->second.pooled.begin(), found->second.pooled.end(),
                             [](const Ref<GameObject>& r) { return bool(r); }));
}

int ObjectPool::CountSpawned(const GameObject* original) const {
    if (!original) return 0;
    auto found = entries_.find(original->GetInstanceID());
    if (found == entries_.end()) return 0;
    return int(std::count_if(found->second.spawned.begin(), found->second.spawned.end(),
                             [](const Ref<GameObject>& r) { return bool(r); }));
}

void ObjectPool::Clear(const GameObject* original) {
    if (!original) return;
    auto found = entries_.find(original->GetInstanceID());
    if (found == entries_.end()) return;
    for (const auto& copy : found->second.pooled) {
        if (copy) world_.DestroyImmediate(copy.get());
    }
    entries_.erase(found);
}

void ObjectPool::OnStage(FrameStage stage, World& world) {
    if (stage != FrameStage::EndOfFrame || delayed_.empty()) return;
    const double now = world.time().time;
    std::vector<Delayed> due;
    std::vector<Delayed> later;
    for (auto& d : delayed_)
        (d.atTime <= now ? due : later).push_back(std::move(d));
    // The queue is replaced before any copy is despawned, because OnDisable hooks may call Despawn
    // with a delay and append to it during the loop below.
    delayed_.swap(later);
    for (const auto& d : due) {
        if (d.copy) DespawnNow(d.copy.get());
    }
}

}  // namespace engine
