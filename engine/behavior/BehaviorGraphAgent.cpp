/*
 * Gives an object its own running copy of a behaviour graph. Build makes the blackboard, fills the
 * "self" variables and then builds the tree; Awake and SetGraph both go through it. After that
 * Update calls Tick, which either starts the tree or advances it, with startFresh_ forcing a start
 * after a build, an enable or a restart. If the graph has errors in its nodes there is no tree,
 * and ticking does nothing.
 */
#include "engine/behavior/BehaviorGraphAgent.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void BehaviorGraphAgent::Reflect(Fields& f) {
    Behaviour::Reflect(f);
    f("graph", graph);
}

void BehaviorGraphAgent::SetGraph(BehaviorGraph* asset) {
    if (root_) root_->Stop();
    graph = asset;
    Build();
}

void BehaviorGraphAgent::Build() {
    // The old tree goes first because its nodes are bound to the blackboard replaced below.
    root_.reset();
    startFresh_ = true;
    if (!graph) {
        blackboard_ = Blackboard();
        return;
    }
    std::vector<LoadError> errors;
    blackboard_ = graph->MakeBlackboard(&errors);
    for (auto& v : blackboard_.variables()) {
        if (!v.self) continue;
        Object* found = nullptr;
        if (v.type == "point") {
            found = transform();
        } else {
            for (const auto& c : gameObject()->components()) {
                // The first match in component order wins when the object has several of that
                // type.
                if (Blackboard::IsOfType(*c, v.type)) {
                    found = c.get();
                    break;
                }
            }
        }
        if (!found) {
            Log::Warning("BehaviorGraphAgent on '" + gameObject()->name() + "': no " + v.type +
                         " for the variable '" + v.name + "'");
        }
        // A missing component leaves a null reference; the warning does not stop the tree from
        // being built.
        v.value = Ref<Object>(found);
    }
    root_ = graph->Build(blackboard_, this, &errors);
    for (const auto& e : errors)
        Log::Error(e.ToString());
}

void BehaviorGraphAgent::Awake() {
    Build();
}

void BehaviorGraphAgent::OnEnable() {
    startFresh_ = true;
}

void BehaviorGraphAgent::OnDisable() {
    if (root_) root_->Stop();
}

void BehaviorGraphAgent::Restart() {
    if (root_) root_->Stop();
    startFresh_ = true;
}

void BehaviorGraphAgent::Update() {
    Tick();
}

void BehaviorGraphAgent::Tick() {
    if (!root_) return;
    if (startFresh_ || HasEnded(root_->status()) || !root_->started()) {
        startFresh_ = false;
        root_->Start();
        // Starting takes up this tick, so the first Update of the tree comes on the next one.
        return;
    }
    root_->Update();
}

std::string BehaviorGraphAgent::ActiveNodeName() const {
    if (!root_ || !isActiveAndEnabled()) return {};
    BehaviorNode* leaf = root_->ActiveLeaf();
    if (!leaf) return {};
    // Falls back to the registered type name for a node without a display name.
    return leaf->displayName().empty() ? leaf->typeName() : leaf->displayName();
}

LUMORA_REGISTER_COMPONENT(engine::BehaviorGraphAgent);

}  // namespace engine
