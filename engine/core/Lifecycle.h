// Calls the behaviour hooks: Awake and OnEnable on activation, Start before the first update,
// the per-frame hooks of the types that override them, OnDisable on deactivation.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;

class Lifecycle {
public:
    void Register(Component* component);
    void Unregister(Component* component);

    // Components whose object is now active in the hierarchy: Awake for every one first, then
    // OnEnable. Held back while a batch is open.
    void Activate(const std::vector<Component*>& components);
    // OnDisable (and routine stop) for behaviours no longer active and enabled; `force` disables
    // them whatever their state (destruction).
    void Deactivate(const std::vector<Component*>& components, bool force);
    void EnableBehaviour(Behaviour* behaviour);
    void DisableBehaviour(Behaviour* behaviour);

    // While a batch is open (a scene or a copy being built) no hook runs; closing the outermost
    // batch activates everything it made.
    void OpenBatch() { ++batchDepth_; }
    void CloseBatch();
    bool batching() const { return batchDepth_ > 0; }

    void FlushStarts();
    void RunFixedUpdate() { Run(0); }
    void RunUpdate() { Run(1); }
    void RunLateUpdate() { Run(2); }
    std::size_t dispatchCount(int hook) const { return lists_[hook].size() - holes_[hook]; }

private:
    // One behaviour of a dispatch list. `call` is its hook's direct call while it is started and
    // OnEnable has run (OnDisable has not), null otherwise: the frame loop reads only this
    // array until it calls.
    struct Dispatch {
        Behaviour* behaviour = nullptr;  // null: a hole left by a destroyed behaviour
        HookCall call = nullptr;
    };

    void Run(int hook);
    void Compact(int hook);
    // Brings the behaviour's entries up to date after its started or enabled state changed.
    void SyncDispatch(Behaviour& behaviour);

    std::vector<Dispatch> lists_[3];
    std::size_t holes_[3] = {0, 0, 0};
    bool running_[3] = {false, false, false};
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Ref<Component>> pending_;
    int batchDepth_ = 0;
};

}  // namespace engine
