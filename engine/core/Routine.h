// Routines: C++20 coroutines owned by a behaviour and resumed by the world at fixed points of
// the frame. A routine runs inside the call that starts it up to its first wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
struct RoutineState;
}

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;  // the routine waiting for this one

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return bool(handle_); }

    // `co_await Other()`: runs the nested routine to its first wait; resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Names a started routine; empty when none was started.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {

enum class WaitKind : std::uint8_t {
    None,
    GameTime,
    RealTime,
    NextFrame,
    EndOfFrame,
    FixedUpdate,
    Until,
    While,
};

// Records what a suspended routine waits for.
void BeginWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate);

}  // namespace detail

// Game time: stretches and stops with the time scale.
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, detail::WaitKind::GameTime, seconds, {});
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, detail::WaitKind::RealTime, seconds, {});
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, detail::WaitKind::NextFrame, 0, {});
    }
    void await_resume() const noexcept {}
};

// After rendering, in the frame the wait began (the next frame when it began at end of frame).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, detail::WaitKind::EndOfFrame, 0, {});
    }
    void await_resume() const noexcept {}
};

// After the next fixed step's physics and callbacks.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, detail::WaitKind::FixedUpdate, 0, {});
    }
    void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds; else checks it once a frame after Update.
// GCC 12 destroys the temporaries of a co_await operand twice, so a predicate that owns what it
// captured (a shared_ptr, a tween handle, a string) would free it twice: predicates capture
// pointers and plain values only, and anything else is refused when it is compiled.
template <class F>
concept RoutinePredicate =
    std::is_invocable_r_v<bool, F&> && std::is_trivially_destructible_v<std::decay_t<F>>;

struct WaitUntil {
    template <RoutinePredicate F>
    explicit WaitUntil(F&& f) : predicate(std::forward<F>(f)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, detail::WaitKind::Until, 0, predicate);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    template <RoutinePredicate F>
    explicit WaitWhile(F&& f) : predicate(std::forward<F>(f)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || !predicate(); }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h, detail::WaitKind::While, 0, predicate);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
