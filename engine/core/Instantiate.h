// Copies of live objects and templates. References inside the copy that point into the original
// are moved to the copy; references to anything else are kept.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadError.h"

namespace engine {

// A copy at the original's local pose, as a root or under `parent`.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
// A copy at a world position and rotation.
GameObject* Instantiate(const GameObject* original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);

// The same for a component of the original: returns the copy's matching component.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original,
                                                        Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, const Vector3& position,
                                                        const Quaternion& rotation,
                                                        Transform* parent = nullptr);

namespace detail {

// Copies the tree into `scene` (under `parent` when given) with hooks held back: the caller
// holds a lifecycle batch open. `map` receives each original object and component with its copy.
GameObject* CloneTree(const GameObject* original, Transform* parent, Scene* scene,
                      std::vector<std::pair<const Object*, Object*>>* map,
                      std::vector<LoadError>* errors);
// Index of `component` among the components of its object.
int ComponentIndex(const Component* component);
Component* ComponentAt(GameObject* go, const GameObject* originalRoot, const Component* original);

}  // namespace detail

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent) {
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original->gameObject(), parent);
    return copy ? dynamic_cast<T*>(detail::ComponentAt(copy, original->gameObject(), original))
                : nullptr;
}

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, const Vector3& position,
                                                        const Quaternion& rotation,
                                                        Transform* parent) {
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original->gameObject(), position, rotation, parent);
    return copy ? dynamic_cast<T*>(detail::ComponentAt(copy, original->gameObject(), original))
                : nullptr;
}

}  // namespace engine
