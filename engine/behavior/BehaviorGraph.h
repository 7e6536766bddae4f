// A behaviour graph authored as an asset: its blackboard's variables and its tree of nodes.
//
//   {"type": "BehaviorGraph",
//    "blackboard": [{"name": "Agent", "type": "LMNavMeshAgent", "self": true},
//                   {"name": "Target", "type": "Vector3"},
//                   {"name": "Keep Going", "type": "bool", "value": true}],
//    "root": {"type": "Repeat", "children": [{"type": "Sequence", "children": [
//               {"type": "AgentGoToAction", "Agent": "Agent", "Position": "Target"}]}]}}
//
// A node is {"type": registered node name, inputs (variable names), constants, "children": [...]
// for a composite, "condition": {...} for a node that branches}. The whole tree is checked when
// the asset loads: an unknown node type, variable, variable type or member is a load error that
// names the file and the path in it. Each agent builds its own copy of the tree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/behavior/BehaviorNode.h"
#include "engine/behavior/Blackboard.h"
#include "engine/core/Asset.h"
#include "engine/core/LoadError.h"

namespace engine {

class BehaviorGraphAgent;

class BehaviorGraph : public Asset {
public:
    void Reflect(Fields& f) override;

    // The declared variables with their authored values.
    Blackboard MakeBlackboard(std::vector<LoadError>* errors = nullptr) const;
    // A fresh tree bound to `board`; null (with errors) when the authored form is wrong.
    std::unique_ptr<BehaviorNode> Build(Blackboard& board, BehaviorGraphAgent* agent,
                                        std::vector<LoadError>* errors = nullptr) const;

    // From text, for graphs made in code: errors name `file`.
    static std::vector<LoadError> Parse(BehaviorGraph& graph, const Json& doc,
                                        const std::string& file);

    const Json& root() const { return root_; }

private:
    std::unique_ptr<BehaviorNode> BuildNode(const Json& node, const std::string& path,
                                            Blackboard& board, BehaviorGraphAgent* agent,
                                            std::vector<LoadError>& errors) const;
    std::unique_ptr<BehaviorCondition> BuildCondition(const Json& node, const std::string& path,
                                                      Blackboard& board, BehaviorGraphAgent* agent,
                                                      std::vector<LoadError>& errors) const;

    Json blackboard_ = Json::array();
    Json root_;
    std::string file_;
    std::string prefix_;
};

// A node that branches on a condition reads it with this.
class ConditionSlot {
public:
    std::unique_ptr<BehaviorCondition> condition;
};

}  // namespace engine
