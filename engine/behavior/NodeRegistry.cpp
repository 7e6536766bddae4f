/*
 * Keeps the node types in one process-wide table, built on first use so that static initialisers
 * can register in any order.
 */
#include "engine/behavior/NodeRegistry.h"

namespace engine {

NodeRegistry& NodeRegistry::Get() {
    static NodeRegistry registry;
    return registry;
}

bool NodeRegistry::Register(NodeTypeInfo info) {
    std::string name = info.name;
    // False means the name was already taken and its entry has been replaced.
    return types_.insert_or_assign(std::move(name), std::move(info)).second;
}

const NodeTypeInfo* NodeRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

}  // namespace engine
