/*
 * Runs a game world: Step takes its objects, routines and systems through one frame, from input
 * through fixed steps, updates and rendering to the collection of destroyed objects. gCurrent is
 * the world that World::Current hands out; Step and the destructor switch it and the Clock to this
 * world, then restore what should be current afterwards. Systems with a stage slot sit in staged_
 * sorted by slot, and RunStage walks that list while AddSystem keeps its cursor right. Unloaded
 * scenes stay in scenes_, so a Scene pointer outlives the scene's objects.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"

namespace engine {

// The frame order is written in FrameOrder.h; Step and RunFixedSteps follow it.

namespace {
World* gCurrent = nullptr;
}  // namespace

World::World() : previous_(gCurrent) {
    gCurrent = this;
    Clock::SetCurrent(nullptr);
    random_.Seed(std::uint64_t(Clock::System().UtcNow().Ticks()));
    layerNames_[0] = "Default";
    layerNames_[1] = "TransparentFX";
    layerNames_[2] = "Ignore Raycast";
    layerNames_[4] = "Water";
    layerNames_[5] = "UI";
    activeScene_ = CreateScene("Untitled");
    content_ = std::make_unique<Content>(*this);
}

// Teardown runs with this world as the current one, so whatever asks for World::Current on the way
// out finds it. Objects and routines go while content and systems still exist. staged_ only
// borrows system pointers, so it is emptied before the systems are freed, last added first.
World::~World() {
    World* outer = gCurrent;
    gCurrent = this;
    tearingDown_ = true;
    objects_.DestroyAll();
    routines_.Clear();
    objects_.Collect();
    content_.reset();
    staged_.clear();
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) {
        systemsById_[it->typeId] = nullptr;  // what it finds while it goes: the others
        it->system.reset();
    }
    systems_.clear();
    // A world that was current hands over to the one that was current when it was made; any other
    // leaves the current world as it was.
    gCurrent = outer == this ? previous_ : outer;
    Clock::SetCurrent(gCurrent ? gCurrent->clock_ : nullptr);
}

World* World::Current() {
    return gCurrent;
}

void World::MakeCurrent() {
    gCurrent = this;
    Clock::SetCurrent(clock_);
}

void World::SetClock(Clock* clock) {
    clock_ = clock;
    if (gCurrent == this) Clock::SetCurrent(clock_);
}

namespace {
// Works in two passes because a callback may create, destroy or deactivate objects: the first
// gathers references, the second checks each again before calling. A behaviour created by a
// callback is not in the gathered list and misses this event.
template <class F>
void ForEachAwakeBehaviour(World& world, F&& f) {
    std::vector<Ref<Behaviour>> targets;
    for (const auto& go : world.objects().objects()) {
        if (!go || !go->alive() || !go->activeInHierarchy()) continue;
        for (const auto& c : go->components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (b && b->alive()) targets.emplace_back(b);
        }
    }
    for (const auto& ref : targets) {
        if (Behaviour* b = ref.get(); b && b->gameObject()->activeInHierarchy()) f(*b);
    }
}
}  // namespace

void World::SetPaused(bool paused) {
    if (platform_.isPaused == paused) return;
    platform_.isPaused = paused;
    ForEachAwakeBehaviour(*this, [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::SetFocus(bool focused) {
    if (platform_.isFocused == focused) return;
    platform_.isFocused = focused;
    ForEachAwakeBehaviour(*this, [focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void World::Quit() {
    if (platform_.isQuitting) return;
    platform_.isQuitting = true;
    ForEachAwakeBehaviour(*this, [](Behaviour& b) { b.OnApplicationQuit(); });
}

void World::Step(float dt) {
    if (stepping_) {
        Log::Error("World::Step called from inside a frame; ignored");
        return;
    }
    stepping_ = true;
    World* outer = gCurrent;
    gCurrent = this;
    Clock::SetCurrent(clock_);
    // A negative or non-finite step still counts as a frame, but no time passes in it.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;

    RunStage(FrameStage::Input);
    RunFixedSteps();
    lifecycle_.FlushStarts();
    RunStage(FrameStage::PreUpdate);
    lifecycle_.RunUpdate();
    routines_.RunFrame();
    RunStage(FrameStage::Tweens);
    RunStage(FrameStage::Animation);
    lifecycle_.RunLateUpdate();
    RunStage(FrameStage::AfterLateUpdate);
    RunStage(FrameStage::Render);
    routines_.RunEndOfFrame();
    // Delayed destruction is measured in scaled time, so a timeScale of 0 holds it back.
    objects_.RunDeferred(t.time);
    RunStage(FrameStage::EndOfFrame);
    objects_.Collect();
    stepping_ = false;
    gCurrent = outer;
    if (outer != this) Clock::SetCurrent(outer ? outer->clock_ : nullptr);
}

void World::RunFixedSteps() {
    TimeState& t = time_;
    t.fixedAccumulator += t.deltaTime;
    const double step = t.fixedDeltaTime;
    // With a 0.02 step, 0.05 of frame time runs two steps and carries 0.01 over to the next frame.
    // The 1e-9 slack lets a step run when rounding leaves the sum a hair short, as at
    // 0.0199999999.
    while (t.fixedAccumulator + 1e-9 >= step) {
        t.fixedAccumulator -= step;
        t.fixedTime += step;
        t.inFixedStep = true;
        lifecycle_.RunFixedUpdate();
        RunStage(FrameStage::FixedStep);
        RunStage(FrameStage::AfterFixedStep);
        routines_.RunFixed();
        t.inFixedStep = false;
    }
    // A step run on the slack leaves a tiny negative remainder, set back to zero here.
    if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;
}

// Walks by index since OnStage may add systems and so reallocate staged_. A system placed at or
// before the running one waits for the next stage.
void World::RunStage(FrameStage stage) {
    // A system made during the stage runs in it when its slot comes later (AddSystem keeps the
    // cursor on the one running).
    for (stagedCursor_ = 0; stagedCursor_ < staged_.size(); ++stagedCursor_)
        staged_[stagedCursor_].system->OnStage(stage, *this);
    stagedCursor_ = 0;
}

GameObject* World::CreateGameObject(std::string name, Transform* parent, Scene* scene) {
    if (!parent && !scene && !activeScene_) activeScene_ = CreateScene("Untitled");
    auto made = std::make_unique<GameObject>(std::move(name));
    GameObject* go = made.get();
    go->world_ = this;
    go->scene_ = parent ? parent->gameObject()->scene() : scene ? scene : activeScene_;
    objects_.Add(std::move(made));
    go->Attach(std::make_unique<Transform>(), TypeInfo::Of<Transform>());
    // Linked directly, without SetParent: the new transform keeps its default local pose and so
    // starts at its parent's pose.
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    }
    const GameObject* p = parent ? parent->gameObject() : nullptr;
    go->activeInHierarchy_ =
        (p ? p->activeInHierarchy() : true) && go->scene_ && !go->scene_->isTemplateStore();
    return go;
}

void World::Destroy(Object* object, float delay) {
    if (!object) return;
    // An infinite delay counts as none, so the object is due at once rather than never.
    if (!std::isfinite(delay) || delay < 0) delay = 0;
    objects_.Destroy(object, time_.time + double(delay));
}

void World::DestroyImmediate(Object* object) {
    objects_.DestroyImmediate(object);
}

void World::DontDestroyOnLoad(Object* object) {
    if (!object || !object->alive()) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    if (!go) return;
    if (go->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects; '" + go->name() +
                     "' has a parent");
        return;
    }
    MoveGameObjectToScene(go, persistentScene());
}

void World::MoveGameObjectToScene(GameObject* go, Scene* scene) {
    if (!go || !go->alive() || !scene || !scene->isLoaded() || go->scene() == scene) return;
    if (go->transform()->parent()) {
        Log::Warning("Only root objects move between scenes; '" + go->name() + "' has a parent");
        return;
    }
    // Breadth-first over a list that grows as it is read, hence the index. The active state is
    // refreshed only after every descendant has its new scene.
    std::vector<GameObject*> subtree{go};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->scene_ = scene;
        for (Transform* child : subtree[i]->transform()->children()) {
            subtree.push_back(child->gameObject());
        }
    }
    go->RefreshActive();
}

void World::SetActiveScene(Scene* scene) {
    if (scene && scene->isLoaded() && !scene->isTemplateStore()) activeScene_ = scene;
}

Scene* World::persistentScene() {
    if (!persistentScene_) {
        persistentScene_ = CreateScene("DontDestroyOnLoad");
        persistentScene_->persistent_ = true;
    }
    return persistentScene_;
}

Scene* World::templateScene() {
    if (!templateScene_) {
        templateScene_ = CreateScene("Templates");
        templateScene_->templateStore_ = true;
    }
    return templateScene_;
}

Scene* World::CreateScene(std::string name, std::string path, int buildIndex) {
    auto scene = std::make_unique<Scene>();
    scene->world_ = this;
    scene->name_ = std::move(name);
    scene->path_ = std::move(path);
    scene->buildIndex_ = buildIndex;
    scene->handle_ = ++lastSceneHandle_;
    scenes_.push_back(std::move(scene));
    return scenes_.back().get();
}

void World::UnloadScene(Scene* scene) {
    if (!scene || !scene->loaded_ || scene->persistent_ || scene->templateStore_) return;
    for (GameObject* root : scene->GetRootGameObjects())
        objects_.DestroyImmediate(root);
    scene->loaded_ = false;
    if (activeScene_ == scene) {
        activeScene_ = nullptr;
        // There is no break, so the last match wins: the most recently created ordinary scene
        // still loaded. With none left activeScene_ stays null until one is set or
        // CreateGameObject needs one.
        for (const auto& s : scenes_) {
            if (s->loaded_ && !s->persistent_ && !s->templateStore_) activeScene_ = s.get();
        }
    }
}

const std::string& World::layerName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < 32 ? layerNames_[std::size_t(layer)] : none;
}

void World::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        Log::Error("SetLayerName: layer " + std::to_string(layer) + " is not in 0-31");
        return;
    }
    layerNames_[std::size_t(layer)] = std::move(name);
}

void World::StopRoutinesOf(Behaviour* owner) {
    routines_.StopAll(owner);
}

namespace detail {
std::size_t NextSystemTypeId() {
    // Ids start at 0 because they index systemsById_ directly. The counter is shared by all
    // worlds, so one world's table can have null gaps.
    static std::size_t next = 0;
    return next++;
}
}  // namespace detail

System& World::AddSystem(std::size_t typeId, SystemSlot slot, std::unique_ptr<System> system) {
    System* made = system.get();
    systems_.push_back({typeId, std::move(system)});
    if (typeId >= systemsById_.size()) systemsById_.resize(typeId + 1, nullptr);
    systemsById_[typeId] = made;
    if (slot != SystemSlot::State) {
        // upper_bound puts a new system after those already in its slot, so within a slot they run
        // in the order they were added.
        auto at = std::upper_bound(staged_.begin(), staged_.end(), slot,
                                   [](SystemSlot s, const StagedSystem& e) { return s < e.slot; });
        const auto index = std::size_t(at - staged_.begin());
        staged_.insert(at, {slot, made});
        // An insert at or before the running system pushes it one place on: with the cursor at 2
        // and an insert at 1, it now sits at 3. Moving the cursor along keeps RunStage from
        // calling it a second time.
        if (index <= stagedCursor_ && stepping_) ++stagedCursor_;
    }
    return *made;
}

}  // namespace engine
