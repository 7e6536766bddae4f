// Runs a behaviour graph on its object: builds the graph's blackboard and tree when it wakes
// (object variables marked "self" take the object's component of that type, or its transform
// for a "point"), then ticks the tree every frame while enabled. A tree that ends starts again
// from its root the next frame. Disabling the agent stops the tree where it is; enabling it
// starts the tree again from its root.
#pragma once

#include <memory>
#include <string>

#include "engine/behavior/BehaviorGraph.h"
#include "engine/core/Behaviour.h"

namespace engine {

class BehaviorGraphAgent : public Behaviour {
public:
    AssetRef<BehaviorGraph> graph;

    Blackboard& blackboard() { return blackboard_; }
    BehaviorNode* root() const { return root_.get(); }
    // Uses `asset` from now on: a fresh blackboard and tree (for graphs given in code).
    void SetGraph(BehaviorGraph* asset);
    // Stops the tree; the next tick starts it from its root.
    void Restart();
    // One tick of the tree (the frame's Update calls it).
    void Tick();
    // The display name of the deepest node now running, or empty.
    std::string ActiveNodeName() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Reflect(Fields& f) override;

private:
    void Build();

    Blackboard blackboard_;
    std::unique_ptr<BehaviorNode> root_;
    bool startFresh_ = true;
};

}  // namespace engine
