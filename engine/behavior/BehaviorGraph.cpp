/*
 * Turns the authored JSON of a behaviour graph into a blackboard and a tree of nodes, collecting
 * errors instead of stopping at the first. The JSON itself is what the asset keeps; MakeBlackboard
 * and Build read it again on each call, so every caller gets its own variables and nodes. A
 * blackboard has to be made first, because nodes are bound to it while they are built. Reflect and
 * Parse both store the JSON and then do one trial build with no agent, purely to find errors.
 * BuildNode calls itself for children and BuildCondition for a node's condition.
 */
#include "engine/behavior/BehaviorGraph.h"

#include "engine/behavior/NodeBinder.h"
#include "engine/behavior/NodeRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

// An empty prefix adds no leading dot: "" and "root" give "root", while "graph" and "root" give
// "graph.root".
std::string Join(const std::string& prefix, const std::string& name) {
    return prefix.empty() ? name : prefix + "." + name;
}

}  // namespace

void BehaviorGraph::Reflect(Fields& f) {
    f("blackboard", blackboard_)("root", root_);
    // Writing needs only the two fields above; the checks below apply to loaded data.
    if (!f.reading()) return;
    // Kept so that errors from later builds still carry the file and path the graph was loaded
    // from.
    prefix_ = f.path();
    file_ = f.file();
    std::vector<LoadError> errors;
    Blackboard board = MakeBlackboard(&errors);
    // The returned tree is dropped at once, before the temporary board it is bound to goes away.
    Build(board, nullptr, &errors);
    for (auto& e : errors)
        f.Error(e.path, e.message);
}

// The graph takes over the document even when errors are returned, so a later Build on a faulty
// tree fails again. A missing "blackboard" counts as no variables, but a missing "root" is an
// error.
std::vector<LoadError> BehaviorGraph::Parse(BehaviorGraph& graph, const Json& doc,
                                            const std::string& file) {
    graph.file_ = file;
    graph.prefix_.clear();
    graph.blackboard_ = doc.contains("blackboard") ? doc["blackboard"] : Json::array();
    graph.root_ = doc.contains("root") ? doc["root"] : Json();
    std::vector<LoadError> errors;
    Blackboard board = graph.MakeBlackboard(&errors);
    graph.Build(board, nullptr, &errors);
    for (auto& e : errors)
        e.file = file;
    return errors;
}

// Faulty entries are reported and the rest are still read, so the result can hold fewer variables
// than were declared. With null errors the same entries are dropped silently.
Blackboard BehaviorGraph::MakeBlackboard(std::vector<LoadError>* errors) const {
    Blackboard board;
    auto error = [&](const std::string& path, std::string message) {
        if (errors) errors->push_back({file_, path, std::move(message)});
    };
    const std::string base = Join(prefix_, "blackboard");
    if (!blackboard_.is_array()) {
        error(base, "expected an array of variables");
        return board;
    }
    for (size_t i = 0; i < blackboard_.size(); ++i) {
        const Json& entry = blackboard_[i];
        // The index is the position in the authored array, so the second entry is "blackboard[1]"
        // even if the first was rejected.
        const std::string path = base + "[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("type") || !entry["type"].is_string()) {
            error(path, "a variable needs a \"name\" and a \"type\"");
            continue;
        }
        BlackboardVariable v;
        v.name = entry["name"].get<std::string>();
        v.type = entry["type"].get<std::string>();
        // Names must be unique; the first declaration wins and later ones are left out.
        if (board.Find(v.name)) {
            error(path + ".name", "a second variable '" + v.name + "'");
            continue;
        }
        // KindOf also fills in v.kind, which the default value and the switch below depend on.
        if (!Blackboard::KindOf(v.type, v.kind)) {
            error(path + ".type", "unknown variable type '" + v.type + "'");
            continue;
        }
        // Set before the members are read, so a variable without a "value" still holds one of its
        // own kind.
        v.value = Blackboard::DefaultOf(v.kind);
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string& key = it.key();
            if (key == "name" || key == "type") continue;
            if (key == "self") {
                if (!it->is_boolean()) {
                    error(path + ".self", "expected a bool");
                } else if (it->get<bool>() && v.kind != BlackboardKind::Object) {
                    // False is accepted for any kind; only true demands an object variable.
                    error(path + ".self", "only an object variable can be taken from the agent");
                } else {
                    v.self = it->get<bool>();
                }
                continue;
            }
            if (key != "value") {
                error(path + "." + key, "unknown member '" + key + "'");
                continue;
            }
            bool ok = true;
            switch (v.kind) {
                case BlackboardKind::Bool: {
                    bool b = false;
                    ok = FromJson(*it, b);
                    v.value = b;
                    break;
                }
                case BlackboardKind::Int:
                // An enum value is authored as a plain integer, like an int.
                case BlackboardKind::Enum: {
                    int n = 0;
                    ok = FromJson(*it, n);
                    v.value = n;
                    break;
                }
                case BlackboardKind::Float: {
                    float x = 0;
                    ok = FromJson(*it, x);
                    v.value = x;
                    break;
                }
                case BlackboardKind::String: {
                    std::string s;
                    ok = FromJson(*it, s);
                    v.value = s;
                    break;
                }
                case BlackboardKind::Vector3: {
                    Vector3 p(0.0f);
                    ok = FromJson(*it, p);
                    v.value = p;
                    break;
                }
                case BlackboardKind::Object:
                    error(path + ".value", "an object variable has no authored value");
                    // Moves on to the entry's next member; the variable itself is still added.
                    continue;
            }
            // A bad value is reported, but the variable still joins the board, so its name stays
            // known.
            if (!ok) error(path + ".value", "expected a value of type " + v.type);
        }
        board.Add(std::move(v));
    }
    return board;
}

std::unique_ptr<BehaviorNode> BehaviorGraph::Build(Blackboard& board, BehaviorGraphAgent* agent,
                                                   std::vector<LoadError>* errors) const {
    std::vector<LoadError> local;
    // With no list from the caller, errors go to a local one, because the count below must work
    // either way.
    std::vector<LoadError>& sink = errors ? *errors : local;
    const size_t before = sink.size();
    const std::string path = Join(prefix_, "root");
    if (!root_.is_object()) {
        sink.push_back({file_, path, "a graph needs a root node"});
        return nullptr;
    }
    auto node = BuildNode(root_, path, board, agent, sink);
    // Only errors added since `before` matter, so earlier blackboard errors in the same list do
    // not reject the tree. A single new one does, even deep in a child, and the partly built tree
    // is discarded.
    if (sink.size() != before) return nullptr;
    return node;
}

std::unique_ptr<BehaviorNode> BehaviorGraph::BuildNode(const Json& json, const std::string& path,
                                                       Blackboard& board, BehaviorGraphAgent* agent,
                                                       std::vector<LoadError>& errors) const {
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
        errors.push_back({file_, path, "a node needs a \"type\""});
        return nullptr;
    }
    const std::string type = json["type"].get<std::string>();
    const NodeTypeInfo* info = NodeRegistry::Get().Find(type);
    // Nodes and conditions share one registry, so a condition's name can be found here yet have no
    // makeNode.
    if (!info || !info->makeNode) {
        errors.push_back({file_, path + ".type", "unknown node type '" + type + "'"});
        return nullptr;
    }
    std::unique_ptr<BehaviorNode> node = info->makeNode();
    node->typeName_ = info->name;
    node->displayName_ = info->displayName;
    // Set before Bind, but null during the trial build at load, so a Bind must not rely on having
    // an agent.
    node->agent_ = agent;
    NodeBinder binder(json, path, file_, board, errors);
    node->Bind(binder);
    // A null result means the node type takes no children. A type that does may omit "children" or
    // leave the array empty.
    if (auto* children = node->Children()) {
        auto it = json.find("children");
        if (it != json.end()) {
            if (!it->is_array()) {
                errors.push_back({file_, path + ".children", "expected an array of nodes"});
            } else {
                for (size_t i = 0; i < it->size(); ++i) {
                    auto child = BuildNode((*it)[i], path + ".children[" + std::to_string(i) + "]",
                                           board, agent, errors);
                    // A failed child is left out and its siblings are still built, so one load
                    // reports the errors of them all.
                    if (child) children->push_back(std::move(child));
                }
            }
        }
    }
    // A cross-cast: a node type opts in to having a condition by also deriving from ConditionSlot.
    auto* slot = dynamic_cast<ConditionSlot*>(node.get());
    if (slot) {
        auto it = json.find("condition");
        if (it == json.end()) {
            errors.push_back({file_, path, "the node needs a \"condition\""});
        } else {
            slot->condition = BuildCondition(*it, path + ".condition", board, agent, errors);
        }
    }
    std::initializer_list<std::string_view> skip = {"type", "children", "condition"};
    // Has to come after Bind, since the binder knows only then which members were read. The
    // skipped names are handled in this function.
    for (const auto& key : binder.Unvisited(skip)) {
        errors.push_back({file_, path + "." + key, "unknown member '" + key + "' of " + type});
    }
    if (!node->Children() && json.contains("children"))
        errors.push_back({file_, path + ".children", type + " has no children"});
    if (!slot && json.contains("condition"))
        errors.push_back({file_, path + ".condition", type + " takes no condition"});
    return node;
}

// Follows the same steps as BuildNode without children or a nested condition, so only "type" is
// exempt from the unknown member check.
std::unique_ptr<BehaviorCondition> BehaviorGraph::BuildCondition(
    const Json& json, const std::string& path, Blackboard& board, BehaviorGraphAgent* agent,
    std::vector<LoadError>& errors) const {
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
        errors.push_back({file_, path, "a condition needs a \"type\""});
        return nullptr;
    }
    const std::string type = json["type"].get<std::string>();
    const NodeTypeInfo* info = NodeRegistry::Get().Find(type);
    if (!info || !info->makeCondition) {
        errors.push_back({file_, path + ".type", "unknown condition type '" + type + "'"});
        return nullptr;
    }
    auto condition = info->makeCondition();
    condition->agent_ = agent;
    NodeBinder binder(json, path, file_, board, errors);
    condition->Bind(binder);
    for (const auto& key : binder.Unvisited({"type"}))
        errors.push_back({file_, path + "." + key, "unknown member '" + key + "' of " + type});
    return condition;
}

LUMORA_REGISTER_ASSET(engine::BehaviorGraph);

}  // namespace engine
