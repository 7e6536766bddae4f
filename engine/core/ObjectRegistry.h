// Owns the game objects of a world, the deferred destroys and the memory of destroyed objects
// until the frame is over.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class World;

class ObjectRegistry {
public:
    explicit ObjectRegistry(World& world) : world_(world) {}

    GameObject* Add(std::unique_ptr<GameObject> object);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::size_t liveCount() const { return objects_.size() - holes_; }

    void Destroy(Object* object, double atTime);
    void DestroyImmediate(Object* object);
    // Destroys what is due at `now`.
    void RunDeferred(double now);
    // Frees the memory of destroyed objects and closes the gaps they left.
    void Collect();
    // Everything, with hooks, for the end of the world; Collect frees them.
    void DestroyAll();

private:
    void DestroyObject(GameObject* object);
    void DestroyComponent(Component* component);
    void Release(GameObject* object);

    struct Deferred {
        Ref<Object> object;
        double atTime;
    };
    World& world_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t holes_ = 0;
    std::vector<Deferred> deferred_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<Ref<GameObject>> withDeadComponents_;
};

}  // namespace engine
