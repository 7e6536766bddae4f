/*
 * Looks up component types, asset types and operations by name. Registration fills three maps, in
 * the macros' case from static initializers, and the finders read them. An operation name leads to
 * a list, which is narrowed to a target by asking each entry whether it accepts it.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/base/Log.h"

namespace engine {

namespace detail {
std::uint32_t NextTypeId() {
    // Starts at 1, leaving 0 as the id of a TypeInfo not yet given one.
    static std::uint32_t next = 1;
    return next++;
}
}  // namespace detail

TypeRegistry& TypeRegistry::Get() {
    // Built on first use, so registrations from other .cpp files work whatever order their static
    // initializers run in.
    static TypeRegistry registry;
    return registry;
}

std::string TypeRegistry::ShortName(std::string_view qualified) {
    // The last separator counts, so nested namespaces go at once: "a::b::C" gives "C".
    const std::size_t colon = qualified.rfind("::");
    return std::string(colon == std::string_view::npos ? qualified : qualified.substr(colon + 2));
}

bool TypeRegistry::Register(std::string_view name, TypeInfo& info, bool component) {
    auto& table = component ? components_ : assets_;
    auto found = table.find(name);
    // The same type may be registered again, even under a second name; info.name keeps the first.
    if (found != table.end() && found->second != &info) {
        Log::Error("Type name '" + std::string(name) + "' is registered twice");
        return false;
    }
    if (info.name.empty()) info.name = std::string(name);
    table.emplace(std::string(name), &info);
    return true;
}

bool TypeRegistry::AddOperation(OperationInfo op) {
    auto& list = operations_[op.name];
    for (const auto& existing : list) {
        // Overloads differ in what they take.
        const bool sameArg =
            existing.arg == op.arg &&
            (existing.arg != ArgKind::Value || existing.valueType == op.valueType ||
             (existing.valueType && op.valueType && *existing.valueType == *op.valueType));
        if (existing.typeName == op.typeName && sameArg) return false;
    }
    // Growing the list can move its entries, so a pointer from FindOperation or FindOverloads
    // holds only until another operation of that name is added.
    list.push_back(std::move(op));
    return true;
}

const TypeInfo* TypeRegistry::FindComponent(std::string_view name) const {
    auto found = components_.find(name);
    return found == components_.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::FindAsset(std::string_view name) const {
    auto found = assets_.find(name);
    return found == assets_.end() ? nullptr : found->second;
}

const std::vector<OperationInfo>* TypeRegistry::FindOperations(std::string_view name) const {
    auto found = operations_.find(name);
    return found == operations_.end() ? nullptr : &found->second;
}

const OperationInfo* TypeRegistry::FindOperation(Object* target, std::string_view name) const {
    const auto* ops = FindOperations(name);
    if (!ops || !target) return nullptr;
    for (const auto& op : *ops) {
        if (op.accepts(target)) return &op;
    }
    return nullptr;
}

std::vector<const OperationInfo*> TypeRegistry::FindOverloads(Object* target,
                                                              std::string_view name) const {
    std::vector<const OperationInfo*> found;
    const auto* ops = FindOperations(name);
    if (!ops || !target) return found;
    for (const auto& op : *ops) {
        if (op.accepts(target)) found.push_back(&op);
    }
    return found;
}

}  // namespace engine
