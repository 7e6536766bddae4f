// The named variables a behaviour graph reads and writes. Each variable has a declared type: one
// of the value types "bool", "int", "float", "string", "Vector3", an enumeration registered with
// RegisterEnumType (held as its integer), "point" (a Transform), or a component type by its
// registered name (held as a weak handle, empty once the object is gone).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

enum class BlackboardKind { Bool, Int, Float, String, Vector3, Enum, Object };

struct BlackboardVariable {
    using Value = std::variant<bool, int, float, std::string, Vector3, Ref<Object>>;

    std::string name;
    std::string type;  // as declared
    BlackboardKind kind = BlackboardKind::Bool;
    Value value = false;
    // Filled from the agent's own object when the agent starts (object kinds only).
    bool self = false;
};

class Blackboard {
public:
    // The kind of a declared type name; false for a name that is none of them.
    static bool KindOf(std::string_view type, BlackboardKind& kind);
    // An enumeration that variables may be declared of (e.g. "PetType").
    static void RegisterEnumType(std::string_view name);
    static bool IsEnumType(std::string_view name);
    // A base type or interface that object variables may be declared of (a "self" variable of
    // it takes the agent's first component that is one).
    template <class T>
    static void RegisterObjectType(std::string_view name) {
        RegisterObjectMatcher(name, [](const Object* o) { return dynamic_cast<const T*>(o); });
    }
    // Whether `object` is of the declared object type (a registered base, or the component
    // type by name).
    static bool IsOfType(const Object& object, std::string_view type);
    static BlackboardVariable::Value DefaultOf(BlackboardKind kind);

    BlackboardVariable& Add(BlackboardVariable variable);
    BlackboardVariable* Find(std::string_view name);
    const BlackboardVariable* Find(std::string_view name) const;
    std::vector<BlackboardVariable>& variables() { return variables_; }
    const std::vector<BlackboardVariable>& variables() const { return variables_; }

    // Sets an object variable; false when there is none of that name or it holds values.
    bool SetObject(std::string_view name, Object* object);
    template <class T>
    T* GetObject(std::string_view name) const {
        const BlackboardVariable* v = Find(name);
        if (!v || v->kind != BlackboardKind::Object) return nullptr;
        return dynamic_cast<T*>(std::get<Ref<Object>>(v->value).get());
    }

private:
    using Matcher = std::function<bool(const Object*)>;
    static void RegisterObjectMatcher(std::string_view name, Matcher matcher);

    std::vector<BlackboardVariable> variables_;
};

}  // namespace engine
