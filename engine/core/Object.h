// Base of everything the world owns: game objects, components and assets.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Transform;
class World;

// Shared by an object and the handles that watch it; emptied when the object is destroyed.
struct ObjectLife {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // False once the object is destroyed (its memory may live a little longer).
    bool alive() const { return life_->object != nullptr; }
    const std::shared_ptr<ObjectLife>& life() const { return life_; }

    // Destroys at the end of the frame in which `delay` seconds of game time have passed.
    static void Destroy(Object* obj, float delay = 0);
    static void DestroyImmediate(Object* obj);
    // Moves a root object (or the object of a component on a root) to the persistent scene.
    static void DontDestroyOnLoad(Object* obj);

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    friend class World;
    friend class ObjectRegistry;
    void MarkDestroyed() { life_->object = nullptr; }

private:
    int instanceId_ = 0;
    std::string name_;
    std::shared_ptr<ObjectLife> life_;
};

namespace detail {
template <class T>
class ComponentMatch;  // GameObject.h
// Visits the components of live objects in creation order; the visitor returns false to stop.
void ForEachComponent(bool includeInactive, const std::function<bool(Component*)>& visit);
}  // namespace detail

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    const detail::ComponentMatch<T> match;
    T* found = nullptr;
    detail::ForEachComponent(includeInactive, [&](Component* c) {
        found = match(c);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    const detail::ComponentMatch<T> match;
    std::vector<T*> found;
    detail::ForEachComponent(includeInactive, [&](Component* c) {
        if (auto* t = match(c)) found.push_back(t);
        return true;
    });
    return found;
}

}  // namespace engine
