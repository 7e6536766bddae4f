// Everything of one running game: scenes and objects, clocks, systems, routines, assets.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/RandomGenerator.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Platform.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/TransformChanges.h"

namespace engine {

class Behaviour;
class Content;
class Transform;

class World {
public:
    // The new world becomes current; the previous current world returns when it is destroyed.
    World();
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    void MakeCurrent();

    // One frame of `dt` seconds of real time, in the order of FrameOrder.h.
    void Step(float dt);

    TimeState& time() { return time_; }
    RandomGenerator& random() { return random_; }
    PlatformState& platform() { return platform_; }
    // The wall clock DateTime::Now reads while this world is current (not owned; null: the
    // system clock).
    void SetClock(Clock* clock);
    Clock* clock() const { return clock_; }

    // Application events, sent to the behaviours of active objects.
    void SetPaused(bool paused);
    void SetFocus(bool focused);
    // OnApplicationQuit once; Application::isQuitting() is true from then on.
    void Quit();
    Content& content() { return *content_; }
    const TimeState& time() const { return time_; }

    // Objects.
    // Under `parent`, else a root of `scene` (the active scene when null).
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr,
                                 Scene* scene = nullptr);
    void Destroy(Object* object, float delay = 0);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);
    // Moves a root object (and its subtree) to another loaded scene.
    void MoveGameObjectToScene(GameObject* go, Scene* scene);
    ObjectRegistry& objects() { return objects_; }
    TransformChanges& transformChanges() { return transformChanges_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    RoutineScheduler& routines() { return routines_; }
    int NextInstanceId() { return ++lastInstanceId_; }
    bool tearingDown() const { return tearingDown_; }
    // Stops every routine owned by the behaviour.
    void StopRoutinesOf(Behaviour* owner);

    // Scenes. The world starts with one empty active scene.
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene);
    Scene* persistentScene();
    Scene* templateScene();
    Scene* CreateScene(std::string name, std::string path = {}, int buildIndex = -1);
    // Destroys the scene's objects (with hooks) and forgets it; the persistent scene stays.
    void UnloadScene(Scene* scene);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }

    // Layer names, 0-31.
    const std::string& layerName(int layer) const;
    void SetLayerName(int layer, std::string name);

    // Systems: one per type, made on first use, destroyed after every object. In each stage they
    // run in the order of their slots (FrameOrder.h), then in the order they were made.
    template <class T>
    T& GetSystem();
    template <class T>
    T* FindSystem() const;

private:
    void RunStage(FrameStage stage);
    void RunFixedSteps();
    System* FindSystem(std::size_t typeId) const {
        return typeId < systemsById_.size() ? systemsById_[typeId] : nullptr;
    }
    System& AddSystem(std::size_t typeId, SystemSlot slot, std::unique_ptr<System> system);

    World* previous_ = nullptr;
    TimeState time_;
    RandomGenerator random_;
    PlatformState platform_;
    Clock* clock_ = nullptr;
    TransformChanges transformChanges_;  // before the objects: their transforms leave it
    ObjectRegistry objects_{*this};
    Lifecycle lifecycle_;
    std::unique_ptr<Content> content_;
    RoutineScheduler routines_{*this};
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* persistentScene_ = nullptr;
    Scene* templateScene_ = nullptr;
    int lastSceneHandle_ = 0;
    std::array<std::string, 32> layerNames_;
    struct StagedSystem {
        SystemSlot slot;
        System* system;
    };
    struct OwnedSystem {
        std::size_t typeId;
        std::unique_ptr<System> system;
    };
    std::vector<OwnedSystem> systems_;  // in the order made
    std::vector<System*> systemsById_;  // by detail::SystemTypeId
    std::vector<StagedSystem> staged_;  // those that run in stages, in frame order
    std::size_t stagedCursor_ = 0;      // the one running in RunStage
    int lastInstanceId_ = 0;
    bool tearingDown_ = false;
    bool stepping_ = false;
};

namespace detail {
std::size_t NextSystemTypeId();
// A small integer per system type, given the first time it is asked for.
template <class T>
std::size_t SystemTypeId() {
    static const std::size_t id = NextSystemTypeId();
    return id;
}
}  // namespace detail

template <class T>
T& World::GetSystem() {
    static_assert(std::is_base_of_v<System, T>, "GetSystem<T> needs a System type");
    static_assert(!detail::RunsInStages<T>() || T::kSlot != SystemSlot::State,
                  "a system that overrides OnStage declares its kSlot (FrameOrder.h)");
    const std::size_t id = detail::SystemTypeId<T>();
    if (System* found = FindSystem(id)) return static_cast<T&>(*found);
    if constexpr (std::is_constructible_v<T, World&>) {
        return static_cast<T&>(AddSystem(id, T::kSlot, std::make_unique<T>(*this)));
    } else {
        return static_cast<T&>(AddSystem(id, T::kSlot, std::make_unique<T>()));
    }
}

template <class T>
T* World::FindSystem() const {
    return static_cast<T*>(FindSystem(detail::SystemTypeId<T>()));
}

}  // namespace engine
