/*
 * Stores a graph's variables in declaration order and decides what a declared type name means.
 * KindOf maps the name to a kind, using two process-wide tables of registered enumerations and
 * object matchers beside the component registry. DefaultOf gives the variant alternative belonging
 * to that kind, and readers rely on the match, because std::get throws on any other alternative.
 */
#include "engine/behavior/Blackboard.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Component.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {

std::set<std::string, std::less<>>& EnumTypes() {
    // Built on first call, so types can be registered from static initialisers whatever order they
    // run in.
    static std::set<std::string, std::less<>> names;
    return names;
}

std::map<std::string, std::function<bool(const Object*)>, std::less<>>& ObjectTypes() {
    static std::map<std::string, std::function<bool(const Object*)>, std::less<>> matchers;
    return matchers;
}

}  // namespace

bool Blackboard::KindOf(std::string_view type, BlackboardKind& kind) {
    if (type == "bool") {
        kind = BlackboardKind::Bool;
    } else if (type == "int") {
        kind = BlackboardKind::Int;
    } else if (type == "float") {
        kind = BlackboardKind::Float;
    } else if (type == "string") {
        kind = BlackboardKind::String;
    } else if (type == "Vector3") {
        // The enumeration test comes before the object test, so a name registered as both is an
        // Enum. An unknown name returns false and leaves `kind` untouched.
        kind = BlackboardKind::Vector3;
    } else if (IsEnumType(type)) {
        kind = BlackboardKind::Enum;
    } else if (type == "point" || TypeRegistry::Get().FindComponent(type) ||
               ObjectTypes().contains(type)) {
        kind = BlackboardKind::Object;
    } else {
        return false;
    }
    return true;
}

void Blackboard::RegisterEnumType(std::string_view name) {
    EnumTypes().emplace(name);
}

bool Blackboard::IsEnumType(std::string_view name) {
    return EnumTypes().contains(name);
}

void Blackboard::RegisterObjectMatcher(std::string_view name, Matcher matcher) {
    ObjectTypes().insert_or_assign(std::string(name), std::move(matcher));
}

bool Blackboard::IsOfType(const Object& object, std::string_view type) {
    auto it = ObjectTypes().find(type);
    // A registered matcher decides alone; the component's own name is compared only when the type
    // has none. That comparison is exact, so a base type needs a matcher to accept its derived
    // components.
    if (it != ObjectTypes().end()) return it->second(&object);
    const auto* component = dynamic_cast<const Component*>(&object);
    return component && component->type().name == type;
}

BlackboardVariable::Value Blackboard::DefaultOf(BlackboardKind kind) {
    switch (kind) {
        case BlackboardKind::Bool:
            return false;
        case BlackboardKind::Int:
        // Enumerations share the int alternative and start at 0, whether or not the enumeration
        // names that value.
        case BlackboardKind::Enum:
            return 0;
        case BlackboardKind::Float:
            return 0.0f;
        case BlackboardKind::String:
            return std::string();
        case BlackboardKind::Vector3:
            return Vector3(0.0f);
        case BlackboardKind::Object:
            return Ref<Object>();
    }
    return false;
}

BlackboardVariable& Blackboard::Add(BlackboardVariable variable) {
    // A duplicate name overwrites the variable in place, type and kind included. The order stays
    // the same, so the indices held by handles still point at the same name.
    if (BlackboardVariable* existing = Find(variable.name)) {
        *existing = std::move(variable);
        return *existing;
    }
    // Growing the vector can move its elements, so a reference from an earlier Add or Find may
    // dangle after this.
    variables_.push_back(std::move(variable));
    return variables_.back();
}

BlackboardVariable* Blackboard::Find(std::string_view name) {
    auto it = std::find_if(variables_.begin(), variables_.end(),
                           [&](const BlackboardVariable& v) { return v.name == name; });
    return it == variables_.end() ? nullptr : &*it;
}

const BlackboardVariable* Blackboard::Find(std::string_view name) const {
    return const_cast<Blackboard*>(this)->Find(name);
}

bool Blackboard::SetObject(std::string_view name, Object* object) {
    BlackboardVariable* v = Find(name);
    if (!v || v->kind != BlackboardKind::Object) return false;
    v->value = Ref<Object>(object);
    return true;
}

}  // namespace engine
