/*
 * Finds a scene's roots by scanning all objects of its world, skipping empty slots and dead
 * objects; without a world the list is empty.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (!world_) return roots;
    for (const auto& go : world_->objects().objects()) {
        if (go && go->alive() && go->scene() == this && !go->transform()->parent()) {
            roots.push_back(go.get());
        }
    }
    return roots;
}

}  // namespace engine
