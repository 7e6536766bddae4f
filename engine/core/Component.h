// A part of a game object. Behaviour adds the lifecycle hooks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Fields;

// Name, tag and transform belong to the game object, so the components of one object share them.
class Component : public Object {
public:
    // Null until the component is attached to an object, so code that can run earlier must check
    // it.
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    // type_ starts null and must be set before this is called.
    const TypeInfo& type() const { return *type_; }

    // Authored fields, in declaration order (content, saved data, copies, inspectors).
    virtual void Reflect(Fields&) {}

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

private:
    friend class GameObject;
    friend class World;
    friend class Lifecycle;
    friend class ObjectRegistry;
    GameObject* gameObject_ = nullptr;
    // The hook calls in Behaviour.h cast to the type described here without a check, so it must be
    // the exact type, not a base.
    const TypeInfo* type_ = nullptr;
    bool awoken_ = false;
    bool destroying_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"
