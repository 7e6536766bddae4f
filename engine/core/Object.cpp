/*
 * Ties an object's handles and id to its lifetime, and passes the static destroy calls on to the
 * current world, doing nothing when there is none. The constructor fills the shared life record
 * that handles watch and the destructor empties it. The component walk at the end backs the find
 * templates in the header.
 */
#include "engine/core/Object.h"

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

Object::Object() : life_(std::make_shared<ObjectLife>()) {
    life_->object = this;
    if (World* world = World::Current()) instanceId_ = world->NextInstanceId();
}

Object::~Object() {
    life_->object = nullptr;
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj) return;
    if (World* world = World::Current()) world->Destroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    if (World* world = World::Current()) world->DestroyImmediate(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    if (World* world = World::Current()) world->DontDestroyOnLoad(obj);
}

namespace detail {

void ForEachComponent(bool includeInactive, const std::function<bool(Component*)>& visit) {
    World* world = World::Current();
    if (!world) return;
    const auto& objects = world->objects().objects();
    // Walks by index and reads the size afresh each round, so growth of either list during a visit
    // does not invalidate the loop.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        GameObject* go = objects[i].get();
        if (!go || !go->alive() || !go->scene() || go->scene() == world->templateScene()) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (std::size_t k = 0; k < go->components().size(); ++k) {
            Component* c = go->components()[k].get();
            if (c->alive() && !visit(c)) return;
        }
    }
}

}  // namespace detail

}  // namespace engine
