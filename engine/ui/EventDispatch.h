// Sends an event to the handlers of one object, or of the nearest object up the hierarchy that
// has one. Handlers are collected before any runs, and each is skipped if an earlier one has
// destroyed or disabled it.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

struct EventDispatch {
    // A component handles events while its object is active and, for a behaviour, it is enabled.
    static bool IsLive(const Component* c) {
        if (!c || !c->alive() || !c->gameObject()->activeInHierarchy()) return false;
        auto* b = dynamic_cast<const Behaviour*>(c);
        return !b || b->enabled();
    }

    template <class Handler>
    static bool HasHandler(const GameObject* go) {
        if (!go) return false;
        for (Handler* h : go->GetComponents<Handler>())
            if (IsLive(dynamic_cast<const Component*>(h))) return true;
        return false;
    }

    // The first object from `go` up that has a live handler of the kind.
    template <class Handler>
    static GameObject* GetHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (HasHandler<Handler>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Calls `fn` on every live handler of `go`; true when there was one.
    template <class Handler, class Data, class Arg>
    static bool Execute(GameObject* go, Data& data, void (Handler::*fn)(Arg&)) {
        if (!go || !go->alive()) return false;
        std::vector<Ref<Component>> handlers;
        for (Handler* h : go->GetComponents<Handler>()) {
            auto* c = dynamic_cast<Component*>(h);
            if (IsLive(c)) handlers.emplace_back(c);
        }
        for (auto& ref : handlers) {
            Component* c = ref.get();
            if (!IsLive(c)) continue;
            (dynamic_cast<Handler*>(c)->*fn)(data);
        }
        return !handlers.empty();
    }

    // Sends to the nearest handler at or above `go`; returns the object that took it.
    template <class Handler, class Data, class Arg>
    static GameObject* ExecuteHierarchy(GameObject* go, Data& data, void (Handler::*fn)(Arg&)) {
        GameObject* target = GetHandler<Handler>(go);
        if (target) Execute<Handler>(target, data, fn);
        return target;
    }
};

}  // namespace engine
