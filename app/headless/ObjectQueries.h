// Scene objects as the headless commands name them: by path from a root ("House/Kitchen/Cup"),
// found by a part of their name, and described as one JSON line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace lumora {

// "Root/Child/Grandchild"; empty for null.
std::string PathOf(const engine::GameObject* object);

// The active object at the path, or null with `error` saying why.
engine::GameObject* FindByPath(std::string_view path, std::string& error);

struct FoundPaths {
    std::vector<std::string> paths;  // at most the limit asked for, in scene order
    size_t total = 0;                // every match
};

// Objects of the loaded scenes whose name contains `text` (any case).
FoundPaths FindPaths(engine::World& world, std::string_view text, size_t limit);

// The object's path, state, pose and every component with its reflected fields, plus what the
// interaction protocol and physics know of it now (in hand, switched on, velocity...).
engine::Json Inspect(engine::GameObject& object);

// Where the object stands for aiming: the centre of its colliders, else of its renderers, else
// its position.
engine::Vector3 CentreOf(engine::GameObject& object);

}  // namespace lumora
