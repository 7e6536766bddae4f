// Making tweens, sequences and delayed calls in the current world, and finding them again.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;

// The value types a tween can drive through a getter and a setter.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, int64_t> ||
    std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Quaternion> ||
    std::same_as<T, Color>;

struct Tweens {
    template <class T>
    using Getter = std::type_identity_t<std::function<T()>>;
    template <class T>
    using Setter = std::type_identity_t<std::function<void(const T&)>>;

    // From the value `get` reads when the tween starts to `end` (the type of `end` picks the
    // kind of tween: 1.0f, 1, int64_t{1}, Vector3...). Quaternions turn the short way.
    template <TweenValue T>
    static Tween To(Getter<T> get, Setter<T> set, T end, float duration);
    // From `from` to `to`, whatever the value is now.
    template <TweenValue T>
    static Tween FromTo(Setter<T> set, T from, std::type_identity_t<T> to, float duration);

    // An empty sequence, playing. It starts at the next tween stage and takes nothing more from
    // then on, so fill it in the same frame.
    static Sequence NewSequence();
    // Calls `call` after `seconds` of game time (.Unscaled() for real time).
    static Tween DelayedCall(float seconds, std::function<void()> call);

    // Top-level tweens only; a tween inside a sequence goes with its sequence. Each returns how
    // many tweens it acted on.
    // An engine object is matched through its Object base, as Target(object) stored it (the
    // two addresses differ for a class with another base first).
    static int KillTweensOf(const void* target, bool complete = false);
    static int KillTweensOf(const Object* target, bool complete = false) {
        return KillTweensOf(static_cast<const void*>(target), complete);
    }
    static int CompleteTweensOf(const void* target);
    static int CompleteTweensOf(const Object* target) {
        return CompleteTweensOf(static_cast<const void*>(target));
    }
    static int KillById(std::string_view id, bool complete = false);
    static int CompleteById(std::string_view id);
    // A tween of the target that is not complete and is playing (or paused, when asked).
    static bool IsTweening(const void* target, bool includePaused = false);
    static bool IsTweening(const Object* target, bool includePaused = false) {
        return IsTweening(static_cast<const void*>(target), includePaused);
    }
    static int KillTweensOf(std::nullptr_t, bool = false) { return 0; }
    static int CompleteTweensOf(std::nullptr_t) { return 0; }
    static bool IsTweening(std::nullptr_t, bool = false) { return false; }
    static int KillAll(bool complete = false);
    // Live top-level tweens, sequences and delayed calls.
    static int activeCount();

    // Defaults for tweens made from now on.
    static void SetDefaultUnscaled(bool unscaled);
    static bool defaultUnscaled();
    static void SetDefaultEase(Ease ease);
    static Ease defaultEase();
};

}  // namespace engine
