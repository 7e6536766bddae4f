// What the world knows of a component or asset type: its name, how to make one, which
// per-frame hooks it overrides.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class Behaviour;
class Asset;

enum HookBits : std::uint8_t {
    kHookFixedUpdate = 1 << 0,
    kHookUpdate = 1 << 1,
    kHookLateUpdate = 1 << 2,
};

// Calls one per-frame hook of a behaviour whose exact type is known.
using HookCall = void (*)(Behaviour&);
using HookCalls = std::array<HookCall, 3>;  // in HookBits order

namespace detail {
// The direct calls of T's overridden hooks; defined in Behaviour.h, where Behaviour is complete.
template <class T>
HookCalls HookCallsOf();
}  // namespace detail

struct TypeInfo {
    std::string name;  // the registered name; empty for unregistered types
    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    std::unique_ptr<Asset> (*makeAsset)() = nullptr;
    std::uint8_t hooks = 0;
    HookCalls hookCalls{};  // for each hook in `hooks`; null for the others
    std::uint32_t id = 0;   // a small integer per type, given the first time the type is seen

    template <class T>
    static TypeInfo& Of();

    // Whether an object whose most-derived type is this one is a T: asked of the object once,
    // then remembered by T's id (interfaces are answered by dynamic_cast the first time).
    template <class T, class Object>
    bool IsA(Object* instance) const;

private:
    // By the id of the type asked about: 0 not asked yet, 1 is one, 2 is not.
    mutable std::vector<std::uint8_t> isA_;
};

namespace detail {
std::uint32_t NextTypeId();
}  // namespace detail

namespace detail {

// A hook counts as overridden when T (or a base between it and Behaviour) declares it. A hook
// declared private cannot be inspected and is dispatched to be safe.
#define LUMORA_DETAIL_HOOK_TRAIT(Hook)                                         \
    template <class T>                                                         \
    constexpr bool Overrides##Hook() {                                         \
        if constexpr (!std::is_base_of_v<Behaviour, T>) {                      \
            return false;                                                      \
        } else if constexpr (requires { &T::Hook; }) {                         \
            return !std::is_same_v<decltype(&T::Hook), void (Behaviour::*)()>; \
        } else {                                                               \
            return true;                                                       \
        }                                                                      \
    }
LUMORA_DETAIL_HOOK_TRAIT(FixedUpdate)
LUMORA_DETAIL_HOOK_TRAIT(Update)
LUMORA_DETAIL_HOOK_TRAIT(LateUpdate)
#undef LUMORA_DETAIL_HOOK_TRAIT

template <class T>
constexpr std::uint8_t HooksOf() {
    return std::uint8_t((OverridesFixedUpdate<T>() ? kHookFixedUpdate : 0) |
                        (OverridesUpdate<T>() ? kHookUpdate : 0) |
                        (OverridesLateUpdate<T>() ? kHookLateUpdate : 0));
}

}  // namespace detail

template <class T>
TypeInfo& TypeInfo::Of() {
    static TypeInfo info = [] {
        TypeInfo t;
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> &&
                      !std::is_abstract_v<T>) {
            t.makeComponent = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        if constexpr (std::is_base_of_v<Asset, T> && std::is_default_constructible_v<T> &&
                      !std::is_abstract_v<T>) {
            t.makeAsset = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
        }
        t.hooks = detail::HooksOf<T>();
        if constexpr (std::is_base_of_v<Behaviour, T> && !std::is_abstract_v<T>) {
            t.hookCalls = detail::HookCallsOf<T>();
        }
        t.id = detail::NextTypeId();
        return t;
    }();
    return info;
}

template <class T, class Object>
bool TypeInfo::IsA(Object* instance) const {
    const std::uint32_t target = Of<T>().id;
    if (target == id) return true;
    if (target >= isA_.size()) isA_.resize(target + 1, 0);
    std::uint8_t& known = isA_[target];
    if (known == 0) known = dynamic_cast<const T*>(instance) ? 1 : 2;
    return known == 1;
}

}  // namespace engine
