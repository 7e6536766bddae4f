/*
 * Drives behaviours through Awake, OnEnable, Start, the repeated hooks and OnDisable. Register
 * gives a behaviour a slot in the list of each hook its type has; Activate wakes and enables it
 * and queues its Start; Run empties that queue, then calls the list entries whose call pointer is
 * set. SyncDispatch derives that pointer from started_ and enableCalled_, so it must follow a
 * change to either. While a batch is open, activations wait in pending_.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Held as Ref because a hook may destroy components later in the group; those then read as null.
std::vector<Ref<Component>> Hold(const std::vector<Component*>& components) {
    return {components.begin(), components.end()};
}

}  // namespace

void Lifecycle::Register(Component* component) {
    auto* b = dynamic_cast<Behaviour*>(component);
    if (!b) return;
    for (int hook = 0; hook < 3; ++hook) {
        if (component->type().hooks & (1 << hook)) {
            b->slots_[hook] = int(lists_[hook].size());
            lists_[hook].push_back({b, nullptr});  // called once started
        }
    }
}

void Lifecycle::Unregister(Component* component) {
    auto* b = dynamic_cast<Behaviour*>(component);
    if (!b) return;
    for (int hook = 0; hook < 3; ++hook) {
        if (b->slots_[hook] < 0) continue;
        // The entry is blanked, not erased, so the slots of other behaviours and the index of a
        // running loop stay valid.
        lists_[hook][std::size_t(b->slots_[hook])] = {};
        b->slots_[hook] = -1;
        ++holes_[hook];
    }
}

void Lifecycle::Activate(const std::vector<Component*>& components) {
    if (batchDepth_ > 0) {
        pending_.insert(pending_.end(), components.begin(), components.end());
        return;
    }
    const auto held = Hold(components);
    // Every Awake of the group before any OnEnable.
    for (const auto& ref : held) {
        Component* c = ref.get();
        if (!c || c->awoken_ || !c->gameObject()->activeInHierarchy()) continue;
        c->awoken_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(c)) b->Awake();
    }
    for (const auto& ref : held) {
        if (auto* b = dynamic_cast<Behaviour*>(ref.get())) EnableBehaviour(b);
    }
}

void Lifecycle::Deactivate(const std::vector<Component*>& components, bool force) {
    const auto held = Hold(components);
    for (const auto& ref : held) {
        auto* b = dynamic_cast<Behaviour*>(ref.get());
        if (!b) continue;
        if (b->enableCalled_ && (force || !b->isActiveAndEnabled())) DisableBehaviour(b);
        if (b->alive() && (force || !b->gameObject()->activeInHierarchy())) {
            b->gameObject()->world()->StopRoutinesOf(b);
        }
    }
}

void Lifecycle::EnableBehaviour(Behaviour* b) {
    if (!b || !b->alive() || !b->awoken_ || b->enableCalled_ || !b->isActiveAndEnabled()) return;
    Ref<Behaviour> keep(b);
    // Set before the hook, so an activation made inside OnEnable does not call it twice. keep
    // shows afterwards whether OnEnable destroyed the behaviour.
    b->enableCalled_ = true;
    SyncDispatch(*b);
    b->OnEnable();
    if (keep && !b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        startQueue_.push_back(keep);
    }
}

void Lifecycle::DisableBehaviour(Behaviour* b) {
    if (!b || !b->enableCalled_) return;
    b->enableCalled_ = false;
    SyncDispatch(*b);
    b->OnDisable();
}

void Lifecycle::CloseBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Component*> made;
    made.reserve(pending_.size());
    for (const auto& ref : pending_) {
        if (ref) made.push_back(ref.get());
    }
    // pending_ is empty and the depth is 0 before hooks run, so components they add are activated
    // directly or in a batch of their own.
    pending_.clear();
    Activate(made);
}

void Lifecycle::FlushStarts() {
    while (!startQueue_.empty()) {
        std::vector<Ref<Behaviour>> due;
        // Start may queue further behaviours; they land in the emptied queue, and the outer loop
        // handles them too before it returns.
        due.swap(startQueue_);
        for (const auto& ref : due) {
            Behaviour* b = ref.get();
            if (!b) continue;
            b->startQueued_ = false;
            if (b->started_ || !b->enableCalled_ || !b->isActiveAndEnabled()) continue;
            b->started_ = true;
            SyncDispatch(*b);
            b->Start();
        }
    }
}

// Aligned: the loop over the dispatch list is a handful of instructions, and where it falls
// against the fetch lines moved bench_frame_update by a quarter between unrelated builds.
[[gnu::aligned(64)]] void Lifecycle::Run(int hook) {
    FlushStarts();
    if (holes_[hook] > 0) Compact(hook);
    running_[hook] = true;
    const auto& list = lists_[hook];
    // By index and by value: a hook may add behaviours (and so move the list).
    for (std::size_t i = 0, n = list.size(); i < n; ++i) {
        // n was taken before the loop, so a behaviour added by a hook is first called in a later
        // run.
        const Dispatch d = list[i];
        if (d.call) d.call(*d.behaviour);
    }
    running_[hook] = false;
}

void Lifecycle::Compact(int hook) {
    // Moving entries under a running loop would make it skip or repeat calls, so the holes stay
    // until a later Run.
    if (running_[hook]) return;
    auto& list = lists_[hook];
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].behaviour) continue;
        // With a hole at index 1 of 3, the entry at 2 moves to 1 and its slot follows; the order
        // is kept.
        list[i].behaviour->slots_[hook] = int(out);
        list[out++] = list[i];
    }
    list.resize(out);
    holes_[hook] = 0;
}

void Lifecycle::SyncDispatch(Behaviour& b) {
    // OnEnable ran and OnDisable has not: enabled and active, without a look at the object.
    const bool due = b.started_ && b.enableCalled_;
    for (int hook = 0; hook < 3; ++hook) {
        if (b.slots_[hook] < 0) continue;
        lists_[hook][std::size_t(b.slots_[hook])].call = due ? b.type().hookCalls[hook] : nullptr;
    }
}

}  // namespace engine
