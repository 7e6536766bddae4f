/*
 * Copies an object tree in two passes inside one lifecycle batch. The first makes the objects and
 * components, with their poses and flags, and records each original with its copy. The second
 * writes each original component's fields to JSON and reads them into the copy, swapping
 * references through those records; it has to wait for the first, since a field may point to an
 * object later in the tree. The root is then placed, and closing the batch lets Awake and OnEnable
 * run on finished copies.
 */
#include "engine/core/Instantiate.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// References are written as instance numbers and read back through the original-to-copy map.
class CloneContext : public ContentContext {
public:
    explicit CloneContext(const std::vector<std::pair<const Object*, Object*>>& pairs) {
        for (const auto& [original, copy] : pairs)
            copies_[original] = copy;
    }

    Json WriteRef(const Object* object) override {
        if (!object) return nullptr;
        // Remembers the pointer under its id so that Lookup can turn the number back. Writing and
        // reading must therefore share one context.
        known_[object->GetInstanceID()] = const_cast<Object*>(object);
        return Json{{"ref", object->GetInstanceID()}};
    }
    Json WriteAsset(const Asset* asset) override {
        if (!asset) return nullptr;
        known_[asset->GetInstanceID()] = const_cast<Asset*>(asset);
        return Json{{"asset", asset->GetInstanceID()}};
    }
    bool ReadRef(const Json& json, Object*& out, std::string& error) override {
        Object* original = Lookup(json, "ref", error);
        // A null reference is valid, so the error text alone tells it from a failed lookup; error
        // must be empty on entry.
        if (!original && !error.empty()) return false;
        auto copy = copies_.find(original);
        out = copy != copies_.end() ? copy->second : original;
        return true;
    }
    bool ReadAsset(const Json& json, Asset*& out, std::string& error) override {
        Object* found = Lookup(json, "asset", error);
        if (!found && !error.empty()) return false;
        // Assets are shared between original and copy, not cloned; an object that is not an asset
        // reads as null.
        out = dynamic_cast<Asset*>(found);
        return true;
    }

private:
    Object* Lookup(const Json& json, const char* key, std::string& error) {
        if (json.is_null()) return nullptr;
        if (!json.is_object() || !json.contains(key) || !json[key].is_number_integer()) {
            error = "bad reference in a copy";
            return nullptr;
        }
        auto found = known_.find(json[key].get<int>());
        if (found == known_.end()) {
            error = "reference to an unknown object in a copy";
            return nullptr;
        }
        return found->second;
    }
    std::map<const Object*, Object*> copies_;
    std::map<int, Object*> known_;
};

GameObject* CopyObjects(const GameObject* original, Transform* parent, Scene* scene,
                        std::vector<std::pair<const Object*, Object*>>& map,
                        std::vector<std::pair<const Component*, Component*>>& components,
                        std::vector<LoadError>* errors) {
    World* world = original->world();
    GameObject* copy = world->CreateGameObject(original->name(), parent, scene);
    copy->SetTag(original->tag());
    copy->SetLayer(original->layer());
    Transform* from = original->transform();
    Transform* to = copy->transform();
    to->SetLocalPosition(from->localPosition());
    to->SetLocalRotation(from->localRotation());
    to->SetLocalScale(from->localScale());
    copy->SetActive(original->activeSelf());
    map.emplace_back(original, copy);
    map.emplace_back(from, to);
    for (const auto& c : original->components()) {
        // The copy already has its own Transform, with the pose set above, and dead components are
        // left behind.
        if (!c->alive() || c.get() == from) continue;
        Component* made = copy->AddComponent(c->type());
        // A type that cannot be made is reported and left out; the rest of the tree is still
        // copied.
        if (!made) {
            const std::string message = "cannot copy a component of type '" + c->type().name +
                                        "' on '" + original->name() + "'";
            if (errors) errors->push_back({"", "", message});
            Log::Error(message);
            continue;
        }
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            static_cast<Behaviour*>(made)->SetEnabled(b->enabled());
        }
        map.emplace_back(c.get(), made);
        components.emplace_back(c.get(), made);
    }
    for (Transform* child : from->children()) {
        CopyObjects(child->gameObject(), to, scene, map, components, errors);
    }
    return copy;
}

void PlaceRoot(GameObject* copy, const Vector3* position, const Quaternion* rotation) {
    // A null position or rotation keeps that part of the original's local pose. These setters take
    // world values, so the copy must already be under its parent.
    if (position) copy->transform()->SetPosition(*position);
    if (rotation) copy->transform()->SetRotation(*rotation);
}

GameObject* InstantiateImpl(const GameObject* original, const Vector3* position,
                            const Quaternion* rotation, Transform* parent) {
    if (!original || !original->alive()) {
        Log::Error("Instantiate: the original is missing or destroyed");
        return nullptr;
    }
    World* world = original->world();
    Lifecycle& lifecycle = world->lifecycle();
    // Holds back activation; without the batch, AddComponent could run Awake on a component whose
    // fields are still at their defaults.
    lifecycle.OpenBatch();
    Scene* scene = parent ? parent->gameObject()->scene() : world->activeScene();
    GameObject* copy = detail::CloneTree(original, parent, scene, nullptr, nullptr);
    if (copy) PlaceRoot(copy, position, rotation);
    lifecycle.CloseBatch();
    // Hooks run by CloseBatch may destroy the copy, so it is checked again before it is returned.
    return copy && copy->alive() ? copy : nullptr;
}

}  // namespace

namespace detail {

GameObject* CloneTree(const GameObject* original, Transform* parent, Scene* scene,
                      std::vector<std::pair<const Object*, Object*>>* map,
                      std::vector<LoadError>* errors) {
    std::vector<std::pair<const Object*, Object*>> local;
    // Pairs are appended to the caller's map when one is given; a local list serves otherwise,
    // because swapping references needs them either way.
    auto& pairs = map ? *map : local;
    std::vector<std::pair<const Component*, Component*>> components;
    GameObject* copy = CopyObjects(original, parent, scene, pairs, components, errors);
    CloneContext context(pairs);
    for (const auto& [from, to] : components) {
        Json fields = Fields::Write(const_cast<Component&>(*from), &context);
        for (const auto& e : Fields::Read(fields, *to, &context)) {
            Log::Error("Copying '" + from->name() + "': " + e.ToString());
            if (errors) errors->push_back(e);
        }
    }
    return copy;
}

int ComponentIndex(const Component* component) {
    int index = 0;
    for (const auto& c : component->gameObject()->components()) {
        // Dead components are not counted because CopyObjects skips them too. With a Transform, a
        // dead component and a live one, the live one gets index 1, which is also its place in the
        // copy. A component that is itself dead gives -1.
        if (!c->alive()) continue;
        if (c.get() == component) return index;
        ++index;
    }
    return -1;
}

Component* ComponentAt(GameObject* go, const GameObject*, const Component* original) {
    // With -1 here the loop matches nothing and the result is null.
    const int wanted = ComponentIndex(original);
    int index = 0;
    for (const auto& c : go->components()) {
        if (!c->alive()) continue;
        if (index++ == wanted) return c.get();
    }
    return nullptr;
}

}  // namespace detail

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return InstantiateImpl(original, nullptr, nullptr, parent);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
    return InstantiateImpl(original, &position, &rotation, parent);
}

}  // namespace engine
