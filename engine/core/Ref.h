// Weak handle to an object; reads empty once the object is destroyed.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Pairs the pointer with the object's shared ObjectLife record. A Ref keeps that record alive
// after the object is gone, so get() can test it without touching the object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* ptr) { Reset(ptr); }
    // Shares the life record of other, so both read empty together. The same-type case is left to
    // the copy constructor.
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : life_(other.life_), ptr_(other.ptr_) {}

    Ref& operator=(T* ptr) {
        Reset(ptr);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset(nullptr);
        return *this;
    }

    T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    // Needs a non-empty Ref, since get() gives null otherwise.
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void Reset(T* ptr = nullptr) {
        ptr_ = ptr;
        life_.reset();
        if (!ptr) return;
        const Object* obj = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            obj = ptr;
        } else {
            static_assert(std::is_polymorphic_v<T>,
                          "Ref<T> of an interface needs a virtual member");
            // An interface need not derive from Object, so the Object part is looked for at run
            // time; without one the Ref stays empty.
            obj = dynamic_cast<const Object*>(ptr);
        }
        if (obj && obj->alive()) {
            life_ = obj->life();
        } else {
            ptr_ = nullptr;
        }
    }

    // Another view of the same object, empty when it is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    // Compared through get(), so Refs to two different destroyed objects are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<ObjectLife> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
