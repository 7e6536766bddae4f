// Calls the behaviour hooks: Awake and OnEnable on activation, Start before the first update,
// the per-frame hooks of the types that override them, OnDisable on deactivation.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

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
    void Run(int hook);
    void Compact(int hook);

    std::vector<Behaviour*> lists_[3];
    std::size_t holes_[3] = {0, 0, 0};
    bool running_[3] = {false, false, false};
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Ref<Component>> pending_;
    int batchDepth_ = 0;
};

}  // namespace engine
