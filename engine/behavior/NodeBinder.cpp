/*
 * Turns one node's JSON into bound handles, constants and assets. Each read first records its
 * member name in visited_, so Unvisited can later list the keys that no binding asked for.
 * Problems are appended to the caller's error list and reading goes on, so one pass can report
 * several. Variable inputs pass through BindHandle to Resolve, which checks existence and type
 * before binding by index.
 */
#include "engine/behavior/NodeBinder.h"

#include <algorithm>

#include "engine/core/Content.h"
#include "engine/core/World.h"

namespace engine {

namespace {

const char* KindName(BlackboardKind kind) {
    switch (kind) {
        case BlackboardKind::Bool:
            return "bool";
        case BlackboardKind::Int:
            return "int";
        case BlackboardKind::Float:
            return "float";
        case BlackboardKind::String:
            return "string";
        case BlackboardKind::Vector3:
            return "Vector3";
        case BlackboardKind::Enum:
            return "enumeration";
        case BlackboardKind::Object:
            return "object";
    }
    return "?";
}

}  // namespace

std::string NodeBinder::PathOf(std::string_view name) const {
    // A path of "root.children[0]" and the name "channel" give "root.children[0].channel"; at the
    // top level the name stands alone.
    return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

void NodeBinder::Error(std::string_view name, std::string message) {
    // An empty name puts the error on the node itself rather than on a member.
    errors_.push_back({file_, name.empty() ? path_ : PathOf(name), std::move(message)});
}

std::vector<std::string> NodeBinder::Unvisited(std::initializer_list<std::string_view> skip) const {
    std::vector<std::string> out;
    if (!node_.is_object()) return out;
    for (auto it = node_.begin(); it != node_.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(visited_.begin(), visited_.end(), key) != visited_.end()) continue;
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        out.push_back(key);
    }
    return out;
}

bool NodeBinder::Resolve(const Json& value, std::string_view name, BlackboardHandle& handle,
                         BlackboardKind kind, const char* enumName) {
    if (!value.is_string()) {
        Error(name, "expected the name of a blackboard variable");
        return false;
    }
    const std::string variable = value.get<std::string>();
    auto& variables = board_.variables();
    auto it = std::find_if(variables.begin(), variables.end(),
                           [&](const BlackboardVariable& v) { return v.name == variable; });
    if (it == variables.end()) {
        Error(name, "no blackboard variable '" + variable + "'");
        return false;
    }
    // The handle later reads the variant by the kind of its own type, so a mismatch has to be
    // refused here; it would make std::get throw at run time.
    if (it->kind != kind) {
        Error(name, "variable '" + variable + "' is of type " + it->type + ", the input wants " +
                        (enumName ? std::string(enumName) : std::string(KindName(kind))));
        return false;
    }
    // Two different enumerations share the kind Enum and pass the test above, so the declared type
    // name must match as well.
    if (enumName && it->type != enumName) {
        Error(name, "variable '" + variable + "' is of type " + it->type + ", the input wants " +
                        enumName);
        return false;
    }
    // An index stays valid when the vector of variables grows, where a pointer might not. It does
    // rely on variables not being removed or reordered after binding.
    handle.BindTo(&board_, static_cast<int>(it - variables.begin()));
    return true;
}

void NodeBinder::BindHandle(std::string_view name, BlackboardHandle& handle, BlackboardKind kind,
                            const char* enumName) {
    // Recorded before the lookup, so a member with a bad value still counts as visited.
    visited_.emplace_back(name);
    auto it = node_.find(name);
    // An absent or null input is no error: the handle is left as it was, and an unbound one reads
    // its type's default.
    if (it == node_.end() || it->is_null()) return;
    Resolve(*it, name, handle, kind, enumName);
}

NodeBinder& NodeBinder::Variables(std::string_view name, std::vector<BlackboardHandle>& out) {
    visited_.emplace_back(name);
    // Emptied first, so binding again replaces the list, and an absent member leaves it empty.
    out.clear();
    auto it = node_.find(name);
    if (it == node_.end()) return *this;
    if (!it->is_array()) {
        Error(name, "expected an array of variable names");
        return *this;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& entry = (*it)[i];
        const std::string item = std::string(name) + "[" + std::to_string(i) + "]";
        BlackboardHandle handle;
        if (!entry.is_string()) {
            Error(item, "expected the name of a blackboard variable");
        } else if (BlackboardVariable* v = board_.Find(entry.get<std::string>())) {
            handle.BindTo(&board_, static_cast<int>(v - board_.variables().data()));
        } else {
            Error(item, "no blackboard variable '" + entry.get<std::string>() + "'");
        }
        // A failed entry still adds an unbound handle, which keeps positions in step with the
        // array: ["a", "missing", "b"] yields three handles with the middle one unbound.
        out.push_back(handle);
    }
    return *this;
}

Asset* NodeBinder::ReadAsset(std::string_view name) {
    visited_.emplace_back(name);
    auto it = node_.find(name);
    // An absent or null asset returns null without an error, so a node that requires one must
    // report that itself, as WaitForEventNode does.
    if (it == node_.end() || it->is_null()) return nullptr;
    if (!it->is_object() || !it->contains("asset") || !(*it)["asset"].is_string()) {
        Error(name, "expected {\"asset\": \"path.json#id\"}");
        return nullptr;
    }
    World* world = World::Current();
    if (!world) {
        Error(name, "assets can only be read in a world");
        return nullptr;
    }
    auto loaded = world->content().LoadAsset((*it)["asset"].get<std::string>());
    if (!loaded.ok()) {
        // Each error from the content loader is reported again under this member, so the author
        // can see which reference led to it.
        for (const auto& e : loaded.errors)
            Error(name, e.ToString());
        return nullptr;
    }
    return loaded.value;
}

}  // namespace engine
