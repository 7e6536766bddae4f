// A multicast event: listeners are called in the order they were added; adding one that is
// already there does nothing.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Raising works on the listeners present when it began: one added while it runs is first called
// by the next raise; one removed while it runs is not called any more. A listener whose target is
// an engine object that has been destroyed is skipped and dropped.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Plain functions.
    bool Add(void (*fn)(Args...)) { return AddEntry(MakeFunction(fn, false)); }
    // The once flag is ignored when listeners are compared: after AddOnce(fn), Add(fn) returns
    // false and fn still runs a single time.
    bool AddOnce(void (*fn)(Args...)) { return AddEntry(MakeFunction(fn, true)); }
    // For the same reason this also removes a listener added with AddOnce.
    bool Remove(void (*fn)(Args...)) { return RemoveMatching(MakeFunction(fn, false)); }

    // Member functions: Add(this, &Panel::OnMoney).
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> && std::invocable<M, T*, Args...>
    bool Add(T* obj, M method) { return AddEntry(MakeMember(obj, method, false)); }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> && std::invocable<M, T*, Args...>
    bool AddOnce(T* obj, M method) { return AddEntry(MakeMember(obj, method, true)); }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    bool Remove(T* obj, M method) {
        // The probe carries just what Same compares; it is not stored, so it needs no callable.
        Entry probe;
        probe.kind = Kind::Member;
        probe.target = static_cast<const void*>(obj);
        probe.member = MemberBytes(method);
        return RemoveMatching(probe);
    }

    // Anything callable, under a key (usually the listener's `this`): Add(this, [this] {...}).
    template <class K, class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>>) &&
        std::invocable<std::decay_t<F>&, Args...> bool Add(const K* key, F&& fn) {
        // A key holds at most one live callable. A second Add under the same key returns false
        // even when the callable differs.
        return AddEntry(MakeKeyed(key, std::forward<F>(fn), false));
    }
    template <class K, class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>>) &&
        std::invocable<std::decay_t<F>&, Args...> bool AddOnce(const K* key, F&& fn) {
        return AddEntry(MakeKeyed(key, std::forward<F>(fn), true));
    }
    bool Remove(const void* key) {
        Entry probe;
        probe.kind = Kind::Keyed;
        probe.target = key;
        return RemoveMatching(probe);
    }

    void Invoke(Args... args) {
        // While depth_ is above zero, entries are marked and not erased, so the indexes and
        // references of this raise and of raises nested in it stay valid.
        ++depth_;
        // The count is fixed at the start. With three listeners, a fourth added by the second
        // lands at index 3 and is not reached, as n stays 3.
        for (std::size_t i = 0, n = entries_.size(); i < n; ++i) {
            Entry& e = *entries_[i];
            if (e.removed) continue;
            if (e.life && !e.life->object) {
                Drop(e);
                continue;
            }
            // Dropped before the call, so a nested raise does not run it again and the listener
            // may add itself anew. The entry survives until the outermost raise ends.
            if (e.once) Drop(e);
            // The arguments are passed on without forwarding, since moving them into the first
            // listener would leave later ones with emptied values.
            e.call(args...);
        }
        if (--depth_ == 0 && dirty_) Compact();
    }

    void Clear() {
        // During a raise this only marks entries, so listeners not yet reached are skipped and the
        // outermost raise erases them.
        for (auto& e : entries_)
            Drop(*e);
        if (depth_ == 0) Compact();
    }

    // Live listeners.
    int Count() const {
        int n = 0;
        for (const auto& e : entries_) {
            // Listeners whose target was destroyed stay in the list until a raise meets them, so
            // they are left out here.
            if (!e->removed && (!e->life || e->life->object)) ++n;
        }
        return n;
    }
    bool empty() const { return Count() == 0; }

private:
    enum class Kind { Function, Member, Keyed };
    using MemberId = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry {
        Kind kind = Kind::Function;
        const void* target = nullptr;
        // Kept beside `call` because two std::function objects cannot be compared for equality.
        void (*fn)(Args...) = nullptr;
        MemberId member{};
        std::function<void(Args...)> call;
        // Shared with the target, so it can still be asked after the object is gone. Null for
        // plain functions and for targets that are not engine objects.
        std::shared_ptr<ObjectLife> life;
        bool once = false;
        bool removed = false;
    };

    template <class M>
    static MemberId MemberBytes(M method) {
        static_assert(sizeof(M) <= sizeof(MemberId), "member pointer too large");
        // Zero-filled so that bytes a smaller member pointer does not cover compare equal.
        MemberId id{};
        std::memcpy(id.data(), &method, sizeof(M));
        return id;
    }

    template <class T>
    static std::shared_ptr<ObjectLife> LifeOf(const T* obj) {
        // The static type decides. A target passed as a type not derived from Object is not
        // tracked, so it must be removed before it dies.
        if constexpr (std::is_base_of_v<Object, T>) {
            return obj ? obj->life() : nullptr;
        } else {
            return nullptr;
        }
    }

    static Entry MakeFunction(void (*fn)(Args...), bool once) {
        Entry e;
        e.kind = Kind::Function;
        e.fn = fn;
        e.once = once;
        // A null function leaves `call` empty, which AddEntry refuses; MakeMember treats a null
        // object the same way.
        if (fn) e.call = fn;
        return e;
    }

    template <class T, class M>
    static Entry MakeMember(T* obj, M method, bool once) {
        Entry e;
        e.kind = Kind::Member;
        e.target = static_cast<const void*>(obj);
        e.member = MemberBytes(method);
        e.once = once;
        e.life = LifeOf(obj);
        if (obj) e.call = [obj, method](Args... a) { (obj->*method)(a...); };
        return e;
    }

    template <class K, class F>
    static Entry MakeKeyed(const K* key, F&& fn, bool once) {
        Entry e;
        e.kind = Kind::Keyed;
        e.target = static_cast<const void*>(key);
        e.once = once;
        e.life = LifeOf(key);
        e.call = std::function<void(Args...)>(std::forward<F>(fn));
        return e;
    }

    static bool Same(const Entry& a, const Entry& b) {
        if (a.kind != b.kind) return false;
        switch (a.kind) {
            case Kind::Function:
                return a.fn == b.fn;
            case Kind::Member:
                return a.target == b.target && a.member == b.member;
            default:
                return a.target == b.target;
        }
    }

    bool AddEntry(Entry e) {
        if (!e.call) return false;
        for (const auto& existing : entries_) {
            // Entries marked as removed do not count as duplicates, so a listener removed during a
            // raise can be added again at once, at the end of the order.
            if (!existing->removed && Same(*existing, e)) return false;
        }
        entries_.push_back(std::make_unique<Entry>(std::move(e)));
        return true;
    }

    bool RemoveMatching(const Entry& probe) {
        for (auto& e : entries_) {
            if (!e->removed && Same(*e, probe)) {
                Drop(*e);
                if (depth_ == 0) Compact();
                return true;
            }
        }
        return false;
    }

    void Drop(Entry& e) {
        // The callable is left in place because it may be the one running now.
        e.removed = true;
        dirty_ = true;
    }

    // Must run at depth 0 only, as it destroys entries and shifts the indexes that Invoke walks.
    void Compact() {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->removed; });
        dirty_ = false;
    }

    // Entries are boxed so a listener running while others are added never moves.
    std::vector<std::unique_ptr<Entry>> entries_;
    int depth_ = 0;
    // Lets a raise that dropped nothing skip the sweep.
    bool dirty_ = false;
};

}  // namespace engine
