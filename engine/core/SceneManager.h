// Scenes by build index, loaded at once or in the background; the persistent scene keeps the
// objects marked with DontDestroyOnLoad.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/JsonFwd.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/System.h"

namespace engine {

class Scene;
class World;

enum class LoadSceneMode { Single, Additive };

class SceneManager : public System {
public:
    explicit SceneManager(World& world) : world_(world) {}

    // Static view of the current world's scene manager.
    static SceneManager& Get();

    // Scene files by build index (e.g. {"scenes/Splash.json", "scenes/Gameplay.json"}).
    static void SetBuildList(std::vector<std::string> paths);
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(std::string_view nameOrPath);
    static Scene* GetActiveScene();

    // Single mode destroys the objects of every loaded scene but the persistent one first.
    // Returns false (with the errors logged) when the scene cannot be loaded.
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Reads and prepares the scene over the next frames; activation builds it whole.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    // Raised after a scene is built and its objects are awake and enabled.
    static Event<Scene*, LoadSceneMode>& sceneLoaded();

    static constexpr SystemSlot kSlot = SystemSlot::SceneLoading;

    void OnStage(FrameStage stage, World& world) override;

private:
    struct Pending {
        std::shared_ptr<AsyncOperation> op;
        int buildIndex = -1;
        LoadSceneMode mode = LoadSceneMode::Single;
        int step = 0;
        std::string text;
        std::shared_ptr<Json> doc;
    };
    bool Load(int buildIndex, LoadSceneMode mode, const Json* parsed);
    bool Advance(Pending& p);
    void Finish(Pending& p, bool ok);

    World& world_;
    std::vector<std::string> buildList_;
    std::vector<Pending> pending_;
    Event<Scene*, LoadSceneMode> sceneLoaded_;
};

}  // namespace engine
