/*
 * Destroys objects in stages: requests wait in a queue, hooks run, the objects are marked dead,
 * and their memory is freed later by Collect. Until then a released object sits in the graveyard
 * and leaves a null slot in the object list, so the indices of the others hold. The destroying_
 * flags stop hooks from starting the same destruction twice.
 */
#include "engine/core/ObjectRegistry.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Lists a parent before its children, depth first: A with children B and D, where B has child C,
// gives A, B, C, D.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children())
        CollectSubtree(child->gameObject(), out);
}

}  // namespace

GameObject* ObjectRegistry::Add(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    // The index must match the object's slot, as Release uses it to find the owning pointer;
    // Collect rewrites it when slots move.
    raw->registryIndex_ = int(objects_.size());
    objects_.push_back(std::move(object));
    return raw;
}

// Queuing an object twice is harmless, because the later entry's reference is empty once the first
// has destroyed it.
void ObjectRegistry::Destroy(Object* object, double atTime) {
    if (!object || !object->alive()) return;
    deferred_.push_back({Ref<Object>(object), atTime});
}

void ObjectRegistry::DestroyImmediate(Object* object) {
    if (!object || !object->alive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObject(go);
    } else if (auto* t = dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying the Transform of '" + t->name() +
                   "' is not allowed; destroy its game object instead");
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponent(c);
    } else {
        Log::Warning("Destroy: '" + object->name() + "' is not a scene object");
    }
}

void ObjectRegistry::DestroyObject(GameObject* go) {
    if (go->destroying_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    std::vector<Component*> components;
    for (GameObject* o : subtree) {
        o->destroying_ = true;
        for (const auto& c : o->components_) {
            if (c->alive()) components.push_back(c.get());
        }
    }
    // Every OnDisable in the subtree runs before the first OnDestroy.
    world_.lifecycle().Deactivate(components, true);
    // Held as references because a hook may destroy components that are still to come in this
    // loop.
    std::vector<Ref<Component>> held(components.begin(), components.end());
    for (const auto& ref : held) {
        Component* c = ref.get();
        if (!c || c->destroying_) continue;
        c->destroying_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && c->awoken_) b->OnDestroy();
    }
    // Hooks may have added children; they go too, without hooks.
    subtree.clear();
    CollectSubtree(go, subtree);
    go->transform_->Unlink();
    for (GameObject* o : subtree)
        Release(o);
}

void ObjectRegistry::DestroyComponent(Component* c) {
    if (c->destroying_) return;
    c->destroying_ = true;
    Ref<Component> keep(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        world_.lifecycle().Deactivate({c}, true);
        if (keep && c->awoken_) b->OnDestroy();
    }
    // A hook may have destroyed the whole game object; Release has then already unregistered and
    // marked this component.
    if (!keep) return;
    world_.lifecycle().Unregister(c);
    c->MarkDestroyed();
    // The dead component stays in its object's list until Collect, so loops over that list are not
    // disturbed here.
    withDeadComponents_.push_back(Ref<GameObject>(c->gameObject()));
}

void ObjectRegistry::Release(GameObject* go) {
    if (!go->alive()) return;
    go->activeInHierarchy_ = false;
    for (const auto& c : go->components_) {
        if (!c->alive()) continue;
        world_.lifecycle().Unregister(c.get());
        c->MarkDestroyed();
    }
    go->MarkDestroyed();
    const auto index = std::size_t(go->registryIndex_);
    if (index < objects_.size() && objects_[index].get() == go) {
        graveyard_.push_back(std::move(objects_[index]));
        ++holes_;
    }
}

void ObjectRegistry::RunDeferred(double now) {
    // Destroys from OnDestroy that are due now run in the same frame.
    for (int pass = 0; pass < 16 && !deferred_.empty(); ++pass) {
        // Split off before destroying, since OnDestroy hooks may queue more. Those already due are
        // taken by the next pass, up to 16 passes; the rest wait for the next call.
        std::vector<Deferred> due;
        std::vector<Deferred> later;
        for (auto& d : deferred_) {
            if (!d.object) continue;
            (d.atTime <= now ? due : later).push_back(std::move(d));
        }
        deferred_.swap(later);
        if (due.empty()) break;
        for (const auto& d : due)
            DestroyImmediate(d.object.get());
    }
}

void ObjectRegistry::Collect() {
    for (const auto& ref : withDeadComponents_) {
        if (GameObject* go = ref.get()) {
            auto& list = go->components_;
            list.erase(
                std::remove_if(list.begin(), list.end(),
                               [](const std::unique_ptr<Component>& c) { return !c->alive(); }),
                list.end());
        }
    }
    withDeadComponents_.clear();
    // Freeing may run component destructors that destroy more; loop until settled.
    while (!graveyard_.empty()) {
        // Swapped out first, so destructors that release more objects append to an empty graveyard
        // and not to the list being cleared.
        std::vector<std::unique_ptr<GameObject>> dead;
        dead.swap(graveyard_);
        dead.clear();
    }
    if (holes_ > 0) {
        // Closes gaps while keeping creation order: [A, null, C] becomes [A, C], and C's index
        // goes from 2 to 1. The index is written before the move, which empties the old slot.
        // Ahead of the first gap a pointer moves onto itself, which unique_ptr allows.
        std::size_t out = 0;
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            if (!objects_[i]) continue;
            objects_[i]->registryIndex_ = int(out);
            objects_[out++] = std::move(objects_[i]);
        }
        objects_.resize(out);
        holes_ = 0;
    }
}

void ObjectRegistry::DestroyAll() {
    // Repeats because hooks may create new objects, with 8 passes as the limit. Roots are gathered
    // first, since hooks can grow objects_ or destroy another root.
    for (int pass = 0; pass < 8 && liveCount() > 0; ++pass) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& go : objects_) {
            if (go && go->alive() && !go->transform()->parent()) roots.emplace_back(go.get());
        }
        for (const auto& root : roots) {
            if (root) DestroyObject(root.get());
        }
    }
    deferred_.clear();
}

}  // namespace engine
