// An authored event slot: calls wired in content (target, operation name, optional constant
// argument), then listeners added in code.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Operation.h"

namespace engine {

struct SlotCall {
    Ref<Object> target;  // the component or asset the call goes to
    std::string call;    // the operation's name
    SlotArg arg;         // the constant argument, when `hasArg`
    bool hasArg = false;
    const OperationInfo* op = nullptr;
};

namespace detail {
// Runs one authored call; `passed` is the slot's own first value, used when the call has no
// constant argument and the operation takes one.
void InvokeSlotCall(const SlotCall& call, const SlotArg& passed);

template <class A>
SlotArg ToSlotArg(const A& value) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        return value;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_floating_point_v<D>) {
        return static_cast<float>(value);
    } else if constexpr (std::is_same_v<D, Vector3>) {
        return value;
    } else if constexpr (std::is_convertible_v<const D&, std::string>) {
        return std::string(value);
    } else if constexpr (std::is_pointer_v<D> &&
                         std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>) {
        return Ref<Object>(const_cast<Object*>(static_cast<const Object*>(value)));
    } else if constexpr (std::is_class_v<D>) {
        // Lives as long as the slot's Invoke, which runs every call before it returns.
        return SlotValue{&value, &typeid(D)};
    } else {
        return std::monostate{};
    }
}

template <class... Args>
struct FirstArg {
    using Type = void;
};
template <class A, class... Rest>
struct FirstArg<A, Rest...> {
    using Type = A;
};
}  // namespace detail

class SlotBase {
public:
    virtual ~SlotBase() = default;
    std::vector<SlotCall>& calls() { return calls_; }
    const std::vector<SlotCall>& calls() const { return calls_; }
    virtual std::size_t arity() const = 0;
    // What the slot hands to calls without a constant argument (None for no value), and the
    // value's type when that is Value.
    virtual ArgKind passedKind() const = 0;
    virtual const std::type_info* passedType() const = 0;

protected:
    void InvokeCalls(const SlotArg& passed) {
        for (std::size_t i = 0, n = calls_.size(); i < n && i < calls_.size(); ++i) {
            detail::InvokeSlotCall(calls_[i], passed);
        }
    }
    std::vector<SlotCall> calls_;
};

template <class... Args>
class Slot : public SlotBase {
public:
    std::size_t arity() const override { return sizeof...(Args); }
    ArgKind passedKind() const override {
        if constexpr (sizeof...(Args) == 0) {
            return ArgKind::None;
        } else {
            return detail::PassedKindOf<typename detail::FirstArg<Args...>::Type>();
        }
    }
    const std::type_info* passedType() const override {
        if constexpr (sizeof...(Args) == 0) {
            return nullptr;
        } else {
            using D = std::remove_cvref_t<typename detail::FirstArg<Args...>::Type>;
            if constexpr (detail::PassedKindOf<D>() == ArgKind::Value) {
                return &typeid(D);
            } else {
                return nullptr;
            }
        }
    }

    // Same forms as Event::Add/Remove.
    template <class... A>
    bool AddListener(A&&... a) {
        return listeners_.Add(std::forward<A>(a)...);
    }
    template <class... A>
    bool RemoveListener(A&&... a) {
        return listeners_.Remove(std::forward<A>(a)...);
    }
    void RemoveAllListeners() { listeners_.Clear(); }
    int listenerCount() const { return listeners_.Count(); }

    void Invoke(Args... args) {
        if constexpr (sizeof...(Args) > 0) {
            InvokeCalls(detail::ToSlotArg(std::get<0>(std::forward_as_tuple(args...))));
        } else {
            InvokeCalls(std::monostate{});
        }
        listeners_.Invoke(args...);
    }

private:
    Event<Args...> listeners_;
};

}  // namespace engine
