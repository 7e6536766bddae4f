/*
 * Creates tweens, delayed calls and sequences in the current world's engine, and passes bulk
 * kills, queries and defaults on to it. Each function looks the engine up through CurrentEngine at
 * the time of the call, so its effect is limited to the world that is current then. Creation packs
 * the arguments into a track, gives it to the engine and wraps the returned reference in a weak
 * handle. Without an engine the functions return dead handles, zero, false or a fixed default.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/detail/TweenEngine.h"

namespace engine {
namespace {

// The lookup may create the system on first use, even for a plain query. The pointer is borrowed
// from the system, so callers use it at once and do not keep it.
detail::TweenEngine* CurrentEngine() {
    TweenSystem* system = TweenSystem::Current();
    if (!system) {
        Log::Error("Tweens: there is no current world");
        return nullptr;
    }
    return &system->engine();
}

}  // namespace

// Only the end value is recorded here. The start is not read through the getter at this point, as
// the value may still change before the tween starts.
template <TweenValue T>
Tween Tweens::To(Getter<T> get, Setter<T> set, T end, float duration) {
    detail::TweenEngine* engine = CurrentEngine();
    if (!engine) return Tween();
    if (!get || !set) {
        Log::Error("Tweens: a tween needs both a getter and a setter");
        return Tween();
    }
    detail::ValueTrack<T> track;
    track.get = std::move(get);
    track.set = std::move(set);
    track.given = end;
    return Tween(engine->Create(std::move(track), duration));
}

// The type of `to` takes no part in deduction and simply converts to T, so a float tween accepts
// an int 1 as its end.
template <TweenValue T>
Tween Tweens::FromTo(Setter<T> set, T from, std::type_identity_t<T> to, float duration) {
    detail::TweenEngine* engine = CurrentEngine();
    if (!engine) return Tween();
    if (!set) {
        Log::Error("Tweens: a tween needs a setter");
        return Tween();
    }
    detail::ValueTrack<T> track;
    track.set = std::move(set);
    track.given = to;
    track.start = from;
    track.end = to;
    // Marks the start value as already known, which is why no getter is needed or checked for.
    track.captured = true;
    return Tween(engine->Create(std::move(track), duration));
}

// The template bodies live in this source file, so other files can link only against the types
// instantiated here. A new value type needs its own line in this list.
#define LUMORA_TWEEN_VALUE(T)                                     \
    template Tween Tweens::To<T>(Getter<T>, Setter<T>, T, float); \
    template Tween Tweens::FromTo<T>(Setter<T>, T, std::type_identity_t<T>, float);
LUMORA_TWEEN_VALUE(float)
LUMORA_TWEEN_VALUE(int)
LUMORA_TWEEN_VALUE(int64_t)
LUMORA_TWEEN_VALUE(Vector2)
LUMORA_TWEEN_VALUE(Vector3)
LUMORA_TWEEN_VALUE(Quaternion)
LUMORA_TWEEN_VALUE(Color)
#undef LUMORA_TWEEN_VALUE

Sequence Tweens::NewSequence() {
    detail::TweenEngine* engine = CurrentEngine();
    // The empty sequence can still be chained on; its calls find nothing and return.
    return engine ? Sequence(engine->CreateSequence()) : Sequence();
}

// The wait is the tween's duration, not its delay. An empty function still yields a running tween,
// just with no call in its track.
Tween Tweens::DelayedCall(float seconds, std::function<void()> call) {
    detail::TweenEngine* engine = CurrentEngine();
    if (!engine) return Tween();
    detail::CallTrack track;
    if (call) track.call = std::make_shared<const std::function<void()>>(std::move(call));
    Tween made(engine->Create(std::move(track), seconds));
    // Set explicitly so that the handle does not depend on the default ease.
    return made.Easing(Ease::Linear);
}

int Tweens::KillTweensOf(const void* target, bool complete) {
    detail::TweenEngine* engine = CurrentEngine();
    return engine ? engine->KillTweensOf(target, complete) : 0;
}

int Tweens::CompleteTweensOf(const void* target) {
    detail::TweenEngine* engine = CurrentEngine();
    return engine ? engine->CompleteTweensOf(target) : 0;
}

int Tweens::KillById(std::string_view id, bool complete) {
    detail::TweenEngine* engine = CurrentEngine();
    return engine ? engine->KillById(id, complete) : 0;
}

int Tweens::CompleteById(std::string_view id) {
    detail::TweenEngine* engine = CurrentEngine();
    return engine ? engine->CompleteById(id) : 0;
}

bool Tweens::IsTweening(const void* target, bool includePaused) {
    detail::TweenEngine* engine = CurrentEngine();
    return engine && engine->IsTweening(target, includePaused);
}

int Tweens::KillAll(bool complete) {
    detail::TweenEngine* engine = CurrentEngine();
    return engine ? engine->KillAll(complete) : 0;
}

int Tweens::activeCount() {
    detail::TweenEngine* engine = CurrentEngine();
    return engine ? engine->activeCount() : 0;
}

void Tweens::SetDefaultUnscaled(bool unscaled) {
    // Defaults belong to one engine: a value set without a world is lost, and another world keeps
    // its own.
    if (detail::TweenEngine* engine = CurrentEngine()) engine->defaults().unscaled = unscaled;
}

bool Tweens::defaultUnscaled() {
    detail::TweenEngine* engine = CurrentEngine();
    return engine && engine->defaults().unscaled;
}

void Tweens::SetDefaultEase(Ease ease) {
    // Custom is a valid value but needs a curve, and only an ease is stored here. The check comes
    // first, so a bad value is reported even without a world.
    if (!Easing::IsValid(static_cast<int>(ease)) || ease == Ease::Custom) {
        Log::Warning("Tweens: the default easing must be one of the standard curves");
        return;
    }
    if (detail::TweenEngine* engine = CurrentEngine()) engine->defaults().ease = ease;
}

Ease Tweens::defaultEase() {
    detail::TweenEngine* engine = CurrentEngine();
    return engine ? engine->defaults().ease : Ease::OutQuad;
}

}  // namespace engine
