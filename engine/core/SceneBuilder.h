// Builds the objects of a scene or template file (see Content.h for the format).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/JsonFwd.h"
#include "engine/core/LoadError.h"

namespace engine {

class Component;
class Content;
class GameObject;
class Scene;
class Transform;
class World;

class SceneBuilder {
public:
    SceneBuilder(World& world, Content& content, std::string file, Scene* scene);

    // Makes the objects of `doc` with hooks held back (the caller holds a batch open), then reads
    // every component's fields. Returns the roots; errors() tells whether it worked.
    std::vector<GameObject*> Build(const Json& doc);
    const std::vector<LoadError>& errors() const { return errors_; }
    GameObject* FindId(const std::string& id) const;
    const std::string& file() const { return file_; }
    Content& content() { return content_; }
    void Error(const std::string& path, std::string message);

private:
    GameObject* BuildObject(const Json& j, Transform* parent, const std::string& path);
    bool ApplyCommon(GameObject* go, const Json& j, const std::string& path);
    void AddComponents(GameObject* go, const Json& entry, const Json& list, const std::string& path,
                       bool overrides);
    void BuildChildren(GameObject* go, const Json& j, const std::string& path);

    World& world_;
    Content& content_;
    std::string file_;
    Scene* scene_;
    std::map<std::string, GameObject*, std::less<>> ids_;
    struct Pending {
        Component* component;
        const Json* json;
        const Json* entry;  // the object's entry in the file
        std::string path;
    };
    std::vector<Pending> pending_;
    std::vector<LoadError> errors_;
};

}  // namespace engine
