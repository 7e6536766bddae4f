/*
 * Makes and finds objects through the current world, and keeps scene membership, active state and
 * component hooks in step as the hierarchy changes. Create hands the work to the world, while the
 * searches scan its registered objects in order and see just those active outside the template
 * scene. New components pass through Attach, which takes ownership and tells the lifecycle.
 * SetActive and OnParentChanged both end in RefreshActive, which settles the flags of a whole
 * subtree before it runs hooks.
 */
#include "engine/core/GameObject.h"

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

namespace {

World* RequireWorld(const char* what) {
    World* world = World::Current();
    if (!world) Log::Error(std::string(what) + ": no current world");
    return world;
}

// Parents come before their children in out, an order RefreshActive relies on to read a parent's
// new flag.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children())
        CollectSubtree(child->gameObject(), out);
}

bool IsActiveObject(const GameObject* go, const World* world) {
    return go && go->alive() && go->activeInHierarchy() && go->scene() &&
           go->scene() != const_cast<World*>(world)->templateScene();
}

}  // namespace

GameObject* GameObject::Create(std::string name) {
    World* world = RequireWorld("GameObject::Create");
    return world ? world->CreateGameObject(std::move(name), nullptr) : nullptr;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Create(std::move(name), parent ? parent->transform() : nullptr);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World* world = RequireWorld("GameObject::Create");
    return world ? world->CreateGameObject(std::move(name), parent) : nullptr;
}

GameObject* GameObject::Find(std::string_view name) {
    World* world = World::Current();
    if (!world) return nullptr;
    const std::size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = name.substr(0, slash);
        // "Root/Arm/Hand" splits into "Root" and "Arm/Hand", and the second part goes to the
        // root's Transform::Find. With "/Root/Arm" the slash is at 0, the first part is empty and
        // the search restarts on "Root/Arm".
        std::string_view rest = name.substr(slash + 1);
        if (rootName.empty()) {  // "/Root/Child": same as "Root/Child"
            return Find(rest);
        }
        for (const auto& go : world->objects().objects()) {
            if (!IsActiveObject(go.get(), world) || go->transform()->parent()) continue;
            if (go->name() != rootName) continue;
            // Roots may share a name, so a missing or inactive target here moves on to the next
            // matching root instead of ending the search.
            if (Transform* t = go->transform()->Find(rest)) {
                if (t->gameObject()->activeInHierarchy()) return t->gameObject();
            }
        }
        return nullptr;
    }
    for (const auto& go : world->objects().objects()) {
        if (IsActiveObject(go.get(), world) && go->name() == name) return go.get();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    World* world = World::Current();
    if (!world) return nullptr;
    for (const auto& go : world->objects().objects()) {
        if (IsActiveObject(go.get(), world) && go->tag() == tag) return go.get();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World* world = World::Current();
    if (!world) return out;
    for (const auto& go : world->objects().objects()) {
        if (IsActiveObject(go.get(), world) && go->tag() == tag) out.push_back(go.get());
    }
    return out;
}

GameObject::GameObject(std::string name) {
    SetName(std::move(name));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    // A destroyed object keeps its flag. Under an inactive parent the flag does change, but
    // RefreshActive finds activeInHierarchy_ still false and runs no hooks.
    if (activeSelf_ == active || !alive()) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("SetLayer: layer " + std::to_string(layer) + " is not in 0-31 on '" + name() +
                   "'");
        return;
    }
    if (layer_ == layer) return;
    layer_ = layer;
    // Readers of the change count (physics pairs by layer) look again.
    transform_->MoveChangeCount();
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.makeComponent) {
        Log::Error("AddComponent: type '" + type.name + "' cannot be made by name");
        return nullptr;
    }
    return Attach(type.makeComponent(), type);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    if (!alive() || destroying_) {
        Log::Error("AddComponent on destroyed object '" + name() + "'");
        return nullptr;
    }
    Component* c = component.get();
    c->gameObject_ = this;
    c->type_ = &type;
    components_.push_back(std::move(component));
    // A Transform is just remembered in transform_; it returns before world_ is used, so it is
    // neither registered nor activated here.
    if (auto* t = dynamic_cast<Transform*>(c)) {
        transform_ = t;
        return c;
    }
    world_->lifecycle().Register(c);
    // Activation can run Awake and OnEnable before AddComponent returns, unless a batch is open or
    // the object is inactive. In a world being torn down the component is registered but not
    // activated.
    if (!world_->tearingDown()) world_->lifecycle().Activate({c});
    return c;
}

int GameObject::childObjectCount() const {
    return transform_->childCount();
}

GameObject* GameObject::childObject(int index) const {
    return transform_->children()[std::size_t(index)]->gameObject();
}

GameObject* GameObject::parentObject() const {
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

// The scene is changed on the whole subtree first, because RefreshActive reads scene_ to decide
// what is active. An object that becomes a root keeps its scene.
void GameObject::OnParentChanged() {
    if (Transform* p = transform_->parent()) {
        Scene* scene = p->gameObject()->scene();
        if (scene != scene_) {
            std::vector<GameObject*> subtree;
            CollectSubtree(this, subtree);
            for (GameObject* go : subtree)
                go->scene_ = scene;
        }
    }
    RefreshActive();
}

void GameObject::RefreshActive() {
    std::vector<GameObject*> subtree;
    CollectSubtree(this, subtree);
    std::vector<Component*> woke;
    std::vector<Component*> slept;
    for (GameObject* go : subtree) {
        const GameObject* parent = go->parentObject();
        // A child with activeSelf_ true under a parent just switched off gets true && false =
        // false and goes to slept. A child that was already inactive is skipped and gets no hooks.
        const bool now = go->activeSelf_ && (parent ? parent->activeInHierarchy_ : true) &&
                         go->scene_ && !go->scene_->templateStore_ && !go->destroying_;
        if (now == go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = now;
        auto& into = now ? woke : slept;
        for (const auto& c : go->components_) {
            if (c->alive()) into.push_back(c.get());
        }
    }
    if (world_->tearingDown()) return;
    // Hooks wait until the loop is done because they may change the tree. What fell inactive is
    // handled before what became active.
    if (!slept.empty()) world_->lifecycle().Deactivate(slept, false);
    if (!woke.empty()) world_->lifecycle().Activate(woke);
}

}  // namespace engine

// Authored calls show and hide objects (a stain that appears when its quest starts).
LUMORA_REGISTER_OPERATION(engine::GameObject, SetActive);
