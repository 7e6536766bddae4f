// A node's handle on one blackboard variable, bound by name when the graph is built. An unbound
// handle reads the type's default (or null) and ignores writes.
#pragma once

#include <string>
#include <type_traits>

#include "engine/behavior/Blackboard.h"

namespace engine {

// The declared type name of an enumeration a variable may hold; specialise it beside the enum.
template <class E>
struct BlackboardEnumName;

namespace detail {

template <class T>
constexpr BlackboardKind KindOfValue() {
    if constexpr (std::is_same_v<T, bool>) {
        return BlackboardKind::Bool;
    } else if constexpr (std::is_enum_v<T>) {
        return BlackboardKind::Enum;
    } else if constexpr (std::is_integral_v<T>) {
        return BlackboardKind::Int;
    } else if constexpr (std::is_same_v<T, float>) {
        return BlackboardKind::Float;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return BlackboardKind::String;
    } else {
        static_assert(std::is_same_v<T, Vector3>, "no blackboard kind for this type");
        return BlackboardKind::Vector3;
    }
}

}  // namespace detail

class BlackboardHandle {
public:
    bool IsBound() const { return board_ != nullptr; }
    BlackboardVariable* Variable() const {
        return board_ ? &board_->variables()[static_cast<size_t>(index_)] : nullptr;
    }
    void BindTo(Blackboard* board, int index) {
        board_ = board;
        index_ = index;
    }

private:
    Blackboard* board_ = nullptr;
    int index_ = -1;
};

template <class T>
class BlackboardValue : public BlackboardHandle {
public:
    static constexpr BlackboardKind kKind = detail::KindOfValue<T>();

    T Get() const {
        BlackboardVariable* v = Variable();
        if (!v) return T{};
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(std::get<int>(v->value));
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            return static_cast<T>(std::get<int>(v->value));
        } else {
            return std::get<T>(v->value);
        }
    }
    void Set(const T& value) const {
        BlackboardVariable* v = Variable();
        if (!v) return;
        if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
            v->value = static_cast<int>(value);
        } else {
            v->value = value;
        }
    }
};

// An object variable: a component (or a Transform for a point) held weakly.
template <class T>
class BlackboardObject : public BlackboardHandle {
public:
    // Null when unbound, unset, gone, or of another type.
    T* Get() const {
        BlackboardVariable* v = Variable();
        if (!v) return nullptr;
        return dynamic_cast<T*>(std::get<Ref<Object>>(v->value).get());
    }
    void Set(Object* value) const {
        if (BlackboardVariable* v = Variable()) v->value = Ref<Object>(value);
    }
};

}  // namespace engine
