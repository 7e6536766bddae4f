// Per-type state of the single-instance bases. It lives in the current world (one slot per
// type), so every world starts with no instance and no quit flag.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace game::detail {

template <class T>
struct SingletonSlot final : engine::System {
    engine::Ref<T> instance;
    bool applicationIsQuitting = false;
    // Recursive: a creation hook that runs inside Instance() may reach Instance() again.
    std::recursive_mutex lock;
};

// The slot of T in the current world, made on first use; null when no world runs.
template <class T>
SingletonSlot<T>* SlotOf() {
    engine::World* world = engine::World::Current();
    return world ? &world->GetSystem<SingletonSlot<T>>() : nullptr;
}

// The slot of T when it exists already; never makes one (safe while a world tears down).
template <class T>
SingletonSlot<T>* FindSlotOf() {
    engine::World* world = engine::World::Current();
    return world ? world->FindSystem<SingletonSlot<T>>() : nullptr;
}

// The class name without namespaces ("GameManager").
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& SingletonTypeName() {
    static const std::string name = [] {
        const std::string& registered = engine::TypeInfo::Of<T>().name;
        return registered.empty() ? ShortTypeName(typeid(T)) : registered;
    }();
    return name;
}

void LogInstanceAfterQuit(const std::string& typeName);
void LogDuplicateSingletons();
void LogNoWorld(const std::string& typeName);

// The shared Instance() of the persistent bases: find in the loaded scenes or create, keep
// across scene loads, refuse once the app is quitting.
template <class T>
T* FindOrCreatePersistent() {
    SingletonSlot<T>* slot = SlotOf<T>();
    if (!slot) {
        LogNoWorld(SingletonTypeName<T>());
        return nullptr;
    }
    // A world going away makes nothing new: its objects are being destroyed.
    if (slot->applicationIsQuitting ||
        (engine::World::Current()->tearingDown() && !slot->instance)) {
        LogInstanceAfterQuit(SingletonTypeName<T>());
        return nullptr;
    }
    std::lock_guard<std::recursive_mutex> guard(slot->lock);
    if (!slot->instance) {
        T* found = engine::Object::FindObjectOfType<T>();
        slot->instance = found;
        if (found) engine::Object::DontDestroyOnLoad(found);
        if (engine::Object::FindObjectsOfType<T>().size() > 1) {
            LogDuplicateSingletons();
        } else if (!slot->instance && !slot->applicationIsQuitting) {
            engine::GameObject* go =
                engine::GameObject::Create("(singleton) " + SingletonTypeName<T>());
            T* made = go->AddComponent<T>();
            slot->instance = made;
            engine::Object::DontDestroyOnLoad(go);
        }
    }
    return slot->instance.get();
}

// The shared Instance() of the scene-bound bases: find or create, no lock, no name.
template <class T>
T* FindOrCreateSceneBound(bool keepAcrossLoads) {
    SingletonSlot<T>* slot = SlotOf<T>();
    if (!slot) {
        LogNoWorld(SingletonTypeName<T>());
        return nullptr;
    }
    if (!slot->instance) {
        slot->instance = engine::Object::FindObjectOfType<T>();
        if (!slot->instance && !engine::World::Current()->tearingDown()) {
            engine::GameObject* go = engine::GameObject::Create("");
            T* made = go->AddComponent<T>();
            slot->instance = made;
            if (keepAcrossLoads) engine::Object::DontDestroyOnLoad(go);
        }
    }
    return slot->instance.get();
}

template <class T>
bool InstanceAlive() {
    SingletonSlot<T>* slot = FindSlotOf<T>();
    return slot && slot->instance;
}

template <class T>
bool QuittingFlag() {
    SingletonSlot<T>* slot = FindSlotOf<T>();
    return slot && slot->applicationIsQuitting;
}

// The instance of a persistent base while HasInstance() would be true, without searching or
// creating: what Instance() returns then. T may be only declared, so a lower rank can hold a
// manager of a higher one without including it.
template <class T>
engine::Ref<T> PersistentInstanceIfAny() {
    SingletonSlot<T>* slot = FindSlotOf<T>();
    if (!slot || !slot->instance || slot->applicationIsQuitting) return {};
    return slot->instance;
}

// Creation hook: this component becomes the instance; returns whether it did.
template <class T, class Self>
bool TakeInstance(Self* self) {
    SingletonSlot<T>* slot = SlotOf<T>();
    T* typed = dynamic_cast<T*>(self);
    if (!slot || !typed) return false;
    slot->instance = typed;
    return true;
}

template <class T>
void MarkQuitting() {
    if (SingletonSlot<T>* slot = SlotOf<T>()) slot->applicationIsQuitting = true;
}

}  // namespace game::detail
