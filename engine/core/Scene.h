// A loaded scene: the objects that came with it and were made in it.
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

class Scene {
public:
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    // The scene that holds objects kept across loads.
    bool isPersistent() const { return persistent_; }
    // The hidden scene of loaded templates.
    bool isTemplateStore() const { return templateStore_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return int(GetRootGameObjects().size()); }

private:
    friend class World;
    friend class SceneManager;
    friend class GameObject;
    World* world_ = nullptr;
    std::string name_;
    std::string path_;
    int buildIndex_ = -1;
    int handle_ = 0;
    bool loaded_ = true;
    bool persistent_ = false;
    bool templateStore_ = false;  // holds loaded templates; its objects never run
};

}  // namespace engine
