// An object in a scene: a name, a tag, a layer, an active flag, a transform and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Made in the current world's active scene (or under `parent`), active, with a Transform.
    static GameObject* Create(std::string name = "GameObject");
    static GameObject* Create(std::string name, GameObject* parent);
    static GameObject* Create(std::string name, Transform* parent);
    // The first active object with this name, or a '/' path from a root.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Sets the name alone: the world, scene and transform stay null, so transform() must not be
    // followed until a Transform has been attached. Create gives a complete object.
    explicit GameObject(std::string name);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    World* world() const { return world_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Adds a component of a registered or known type; null when it cannot be made.
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        // out is overwritten on failure too, with null, so an earlier value is lost.
        out = GetComponent<T>();
        return out != nullptr;
    }

    // Components in order; index 0 is the Transform.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class ObjectRegistry;
    friend class Lifecycle;
    friend class Transform;
    friend class SceneBuilder;

    int childObjectCount() const;
    GameObject* childObject(int index) const;
    GameObject* parentObject() const;
    Component* Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    // Scene and activation follow a new parent.
    void OnParentChanged();
    // Recomputes activeInHierarchy below this object and runs the hooks of what changed.
    void RefreshActive();
    template <class T>
    void CollectInChildren(bool includeInactive, bool firstOnly, std::vector<T*>& out) const;

    World* world_ = nullptr;
    Scene* scene_ = nullptr;
    // Points into components_ and is set by Attach; the parent and child walks use it without a
    // null test.
    Transform* transform_ = nullptr;
    // Owns the components. Destroyed ones may still sit here, so the lookups test alive() first.
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int registryIndex_ = -1;
    bool activeSelf_ = true;
    // Derived from activeSelf_, the parent's value, the scene and destroying_. It starts false
    // while activeSelf_ starts true, so the first RefreshActive in an ordinary scene can see a
    // change and activate the components.
    bool activeInHierarchy_ = false;
    // Once set, Attach refuses new components and RefreshActive counts the object as inactive.
    bool destroying_ = false;
};

namespace detail {

// Casts a component to T, or null when it is not one. A component's type is its most-derived
// type, so an exact type is an id compare and any other answer is remembered per type pair.
template <class T>
class ComponentMatch {
public:
    // For a final T a different id settles the answer at once, since no subclass can exist;
    // otherwise IsA decides. A T that is not a component type, such as an interface, needs
    // dynamic_cast because there is no static cast from Component to it.
    T* operator()(Component* c) const {
        const TypeInfo& type = c->type();
        if constexpr (std::is_base_of_v<Component, T>) {
            if (type.id == id_) return static_cast<T*>(c);
            if constexpr (std::is_final_v<T>) {
                return nullptr;
            } else {
                return type.IsA<T>(c) ? static_cast<T*>(c) : nullptr;
            }
        } else {
            return type.IsA<T>(c) ? dynamic_cast<T*>(c) : nullptr;
        }
    }

private:
    // Looked up once per matcher, so a loop over many components compares plain integers. Removing
    // const lets a search for const T use the same id.
    std::uint32_t id_ = TypeInfo::Of<std::remove_cv_t<T>>().id;
};

}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a component type");
    static_assert(!std::is_same_v<T, Transform>, "every game object already has its Transform");
    // The constructor runs before the component has an object, so it cannot use the lookups that
    // go through gameObject_.
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = made.get();
    // raw is taken before the move empties made. When Attach refuses, the component is destroyed
    // with the call, so null is returned in place of a dangling pointer.
    return Attach(std::move(made), TypeInfo::Of<T>()) ? raw : nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
    const detail::ComponentMatch<T> match;
    for (const auto& c : components_) {
        if (!c->alive()) continue;
        if (auto* t = match(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    const detail::ComponentMatch<T> match;
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (!c->alive()) continue;
        if (auto* t = match(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(bool includeInactive, bool firstOnly,
                                   std::vector<T*>& out) const {
    // An inactive object ends the walk of its whole branch, because everything below it is
    // inactive as well.
    if (!includeInactive && !activeInHierarchy_) return;
    const detail::ComponentMatch<T> match;
    for (const auto& c : components_) {
        if (!c->alive()) continue;
        if (auto* t = match(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    // Depth first: an object's own components come before those of its children, and the first
    // child's whole branch comes before the second child.
    for (int i = 0, n = childObjectCount(); i < n; ++i) {
        childObject(i)->CollectInChildren(includeInactive, firstOnly, out);
        // The test on out works because GetComponentInChildren starts with an empty list; the
        // first find then stops every level of the recursion.
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(includeInactive, true, out);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(includeInactive, false, out);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->parentObject()) {
        // An inactive object is skipped but the climb goes on: from a switched-off child under an
        // active parent, the parent's component can still be found. The search starts at this
        // object itself.
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

// This and the lookups below forward to the owning object, and they are defined here because they
// need GameObject complete. gameObject_ must be set, which Attach does.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine

#include "engine/core/Transform.h"
