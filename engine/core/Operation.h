// Operations that authored slots call by name: a member function with no argument or one bool,
// int, enum, float, string, vector, object or other value argument. A type may register several
// operations of one name that differ in their argument (overloads); a call picks the one that
// fits what it hands over.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// A value of any other type that a slot passes on while it is being invoked (a collision, a
// position source): never authored as a constant, valid for the length of the call.
struct SlotValue {
    const void* value = nullptr;
    const std::type_info* type = nullptr;
};

// A constant argument authored with a call, or the value a slot passes on.
using SlotArg =
    std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, Vector3, SlotValue>;

enum class ArgKind { None, Bool, Int, Float, String, Object, Vector3, Value };

struct OperationInfo {
    std::string typeName;
    std::string name;
    ArgKind arg = ArgKind::None;
    // The argument's type when `arg` is Value.
    const std::type_info* valueType = nullptr;
    // For an enum argument with listed names: the value of a name, false for an unknown one.
    bool (*enumValue)(std::string_view name, int& value) = nullptr;
    bool (*accepts)(Object* target) = nullptr;
    // False when the target is not of the type or the argument does not convert.
    bool (*invoke)(Object* target, const SlotArg& arg) = nullptr;
};

namespace detail {

// The member-function pointer type of class T with function type F, e.g. void(int).
template <class T, class F>
using MemberOf = F T::*;

template <class M>
struct MemberTraits;
template <class T, class R, class... P>
struct MemberTraits<R (T::*)(P...)> {
    using Class = T;
    using Params = std::tuple<P...>;
};
template <class T, class R, class... P>
struct MemberTraits<R (T::*)(P...) const> {
    using Class = T;
    using Params = std::tuple<P...>;
};

template <class P>
constexpr ArgKind KindOf() {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>) {
        return ArgKind::Bool;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        return ArgKind::Int;
    } else if constexpr (std::is_floating_point_v<D>) {
        return ArgKind::Float;
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        return ArgKind::String;
    } else if constexpr (std::is_same_v<D, Vector3>) {
        return ArgKind::Vector3;
    } else if constexpr (std::is_pointer_v<D>) {
        static_assert(std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>,
                      "a pointer argument points at an engine object");
        return ArgKind::Object;
    } else {
        static_assert(
            std::is_class_v<D>,
            "an operation takes bool, int, float, string, a vector, a pointer or a value");
        return ArgKind::Value;
    }
}

// What a slot of first argument `A` hands to its calls (None when it hands nothing on).
template <class A>
constexpr ArgKind PassedKindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        return ArgKind::Bool;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        return ArgKind::Int;
    } else if constexpr (std::is_floating_point_v<D>) {
        return ArgKind::Float;
    } else if constexpr (std::is_same_v<D, Vector3>) {
        return ArgKind::Vector3;
    } else if constexpr (std::is_convertible_v<const D&, std::string>) {
        return ArgKind::String;
    } else if constexpr (std::is_pointer_v<D>) {
        return std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>
                   ? ArgKind::Object
                   : ArgKind::None;
    } else if constexpr (std::is_class_v<D>) {
        return ArgKind::Value;
    } else {
        return ArgKind::None;
    }
}

// Objects are passed as they are when they fit, or as the first fitting component of a game
// object, or as the game object of a component.
template <class U>
U* ObjectAs(Object* obj) {
    if (!obj) return nullptr;
    if (auto* direct = dynamic_cast<U*>(obj)) return direct;
    if constexpr (std::is_same_v<std::remove_cv_t<U>, GameObject>) {
        if (auto* c = dynamic_cast<Component*>(obj)) return c->gameObject();
    } else {
        if (auto* go = dynamic_cast<GameObject*>(obj)) return go->GetComponent<U>();
        if (auto* c = dynamic_cast<Component*>(obj)) return c->gameObject()->GetComponent<U>();
    }
    return nullptr;
}

// Converts an argument; false when it cannot be.
template <class D>
bool ArgAs(const SlotArg& arg, D& out) {
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) return out = *b, true;
        if (auto* i = std::get_if<int>(&arg)) return out = *i != 0, true;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&arg)) return out = static_cast<D>(*i), true;
        if (auto* b = std::get_if<bool>(&arg)) return out = static_cast<D>(*b ? 1 : 0), true;
        if (auto* f = std::get_if<float>(&arg)) {
            // Out of range or not a number: refused rather than converted.
            if (!(*f >= -2147483648.0f && *f < 2147483648.0f)) return false;
            return out = static_cast<D>(static_cast<int>(*f)), true;
        }
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto* f = std::get_if<float>(&arg)) return out = D(*f), true;
        if (auto* i = std::get_if<int>(&arg)) return out = D(*i), true;
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return out = *s, true;
    } else if constexpr (std::is_same_v<D, Vector3>) {
        if (auto* v = std::get_if<Vector3>(&arg)) return out = *v, true;
    } else if constexpr (std::is_pointer_v<D>) {
        if (std::holds_alternative<std::monostate>(arg)) return out = nullptr, true;
        if (auto* r = std::get_if<Ref<Object>>(&arg)) {
            out = r->get() ? ObjectAs<std::remove_pointer_t<D>>(r->get()) : nullptr;
            return out != nullptr || !r->get();
        }
    }
    return false;
}

// `T` is the type the operation is registered on: the method's own class, or a class that
// inherits it (then only objects of that class take the call).
template <auto M, class T = typename MemberTraits<decltype(M)>::Class>
bool InvokeOperation(Object* target, const SlotArg& arg) {
    using Traits = MemberTraits<decltype(M)>;
    using Params = typename Traits::Params;
    static_assert(std::is_base_of_v<typename Traits::Class, T>,
                  "an operation is registered on its method's class or a class inheriting it");
    auto* t = dynamic_cast<T*>(target);
    if (!t) return false;
    if constexpr (std::tuple_size_v<Params> == 0) {
        (t->*M)();
        return true;
    } else {
        static_assert(std::tuple_size_v<Params> == 1, "an operation takes at most one argument");
        using P = std::tuple_element_t<0, Params>;
        if constexpr (KindOf<P>() == ArgKind::Value) {
            // Only what a slot of the same type passes on: the value itself, not a copy.
            using V = std::remove_cvref_t<P>;
            static_assert(
                !std::is_lvalue_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>,
                "a value argument is taken by value or by const reference");
            const auto* passed = std::get_if<SlotValue>(&arg);
            if (!passed || !passed->value || !passed->type || *passed->type != typeid(V))
                return false;
            (t->*M)(*static_cast<const V*>(passed->value));
            return true;
        } else {
            using D = std::conditional_t<std::is_same_v<std::remove_cvref_t<P>, std::string_view>,
                                         std::string, std::remove_cvref_t<P>>;
            D value{};
            if (!ArgAs<D>(arg, value)) return false;
            (t->*M)(value);
            return true;
        }
    }
}

template <auto M, class T = typename MemberTraits<decltype(M)>::Class>
OperationInfo MakeOperation(std::string typeName, std::string name) {
    using Traits = MemberTraits<decltype(M)>;
    using Params = typename Traits::Params;
    OperationInfo op;
    op.typeName = std::move(typeName);
    op.name = std::move(name);
    if constexpr (std::tuple_size_v<Params> == 1) {
        using P = std::tuple_element_t<0, Params>;
        op.arg = KindOf<P>();
        if constexpr (KindOf<P>() == ArgKind::Value) op.valueType = &typeid(std::remove_cvref_t<P>);
        if constexpr (NamedEnum<std::remove_cvref_t<P>>) {
            op.enumValue = [](std::string_view name, int& value) {
                const auto parsed = TryParse<std::remove_cvref_t<P>>(name);
                if (parsed) value = static_cast<int>(*parsed);
                return parsed.has_value();
            };
        }
    }
    op.accepts = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
    op.invoke = &InvokeOperation<M, T>;
    return op;
}

}  // namespace detail

}  // namespace engine
