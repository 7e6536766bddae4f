/*
 * Answers a component's name, tag and transform from its game object, with fallbacks while it has
 * none.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return gameObject_ ? gameObject_->name() : Object::name();
}

void Component::SetName(std::string name) {
    // Renaming a component renames its object; without an object the name is dropped.
    if (gameObject_) gameObject_->SetName(std::move(name));
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_ && gameObject_->CompareTag(tag);
}

}  // namespace engine
