// A configuration asset: authored data loaded from a content file, shared for the life of the
// world. Assets are read-only except run-time state the game keeps on them.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Fields;

class Asset : public Object {
public:
    // Authored fields, in declaration order.
    virtual void Reflect(Fields&) {}
    // After every field of the file is read.
    virtual void OnLoaded() {}

    // "config/quests/FeedBaby.json#wash", or the file alone for a file of one asset; empty for
    // an asset made in code.
    const std::string& path() const { return path_; }
    const TypeInfo* type() const { return type_; }

private:
    friend class Content;
    std::string path_;
    const TypeInfo* type_ = nullptr;
};

// A typed handle to a loaded asset. Assets live as long as the world, so the handle stays valid.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    AssetRef(T* asset) : ptr_(asset) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> AssetRef(const AssetRef<U>& other) : ptr_(other.get()) {}

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.ptr_ == b.ptr_; }
    friend bool operator==(const AssetRef& a, std::nullptr_t) { return a.ptr_ == nullptr; }

private:
    T* ptr_ = nullptr;
};

}  // namespace engine
