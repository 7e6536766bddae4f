/*
 * Finds game objects by path or by part of a name, and describes one as JSON. PathOf writes the
 * slash-separated form that the search results and the JSON share, and FindByPath takes a path
 * back to an object. Nothing is cached: each call walks the live scene tree, so results hold only
 * for the moment of the call.
 */
#include "app/headless/ObjectQueries.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Renderer.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace lumora {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

engine::Json Vec(const engine::Vector3& v) {
    return engine::Json::array({v.x, v.y, v.z});
}

// Walks depth first, parent before children, and goes on below a match. `needle` must already be
// lower case, as only the object's name is lowered here; an empty needle matches every object.
// Counting continues past the limit: 30 matches with a limit of 20 give 20 paths and a total of
// 30.
void Collect(engine::GameObject& object, const std::string& needle, size_t limit,
             FoundPaths& found) {
    if (Lower(object.name()).find(needle) != std::string::npos) {
        ++found.total;
        if (found.paths.size() < limit) found.paths.push_back(PathOf(&object));
    }
    engine::Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i)
        Collect(*transform->GetChild(i)->gameObject(), needle, limit, found);
}

// The casts are separate tests rather than an else chain, because one component can be a behaviour
// and also implement the pickable or toggleable interface. Keys appear only for the kinds that
// apply.
engine::Json ComponentJson(engine::Component& component) {
    engine::Json entry = engine::Json::object();
    const std::string& type = component.type().name;
    entry["type"] = type.empty() ? std::string("(unregistered)") : type;
    if (auto* behaviour = dynamic_cast<engine::Behaviour*>(&component))
        entry["enabled"] = behaviour->enabled();
    if (auto* collider = dynamic_cast<engine::Collider*>(&component))
        entry["enabled"] = collider->enabled();
    if (auto* body = dynamic_cast<engine::Rigidbody*>(&component)) {
        entry["kinematic"] = body->isKinematic();
        entry["velocity"] = Vec(body->velocity());
    }
    if (auto* pickable = dynamic_cast<game::IPickable*>(&component))
        entry["inHand"] = pickable->IsInHand();
    if (auto* toggleable = dynamic_cast<game::IToggleable*>(&component))
        entry["isActive"] = toggleable->IsActive();
    engine::Json fields = engine::Fields::Write(component);
    if (!fields.empty()) entry["fields"] = std::move(fields);
    return entry;
}

}  // namespace

// Climbs from the object to its root, putting each parent's name in front: "Toaster" becomes
// "Kitchen/Toaster". Null gives an empty path. Siblings with the same name share one path, so a
// path need not be unique.
std::string PathOf(const engine::GameObject* object) {
    if (!object) return {};
    std::string path = object->name();
    for (const engine::Transform* up = object->transform()->parent(); up; up = up->parent())
        path = up->gameObject()->name() + "/" + path;
    return path;
}

// Returns null on failure with the reason in `error`; on success `error` is left untouched, so
// callers should test the pointer.
engine::GameObject* FindByPath(std::string_view path, std::string& error) {
    if (path.empty()) {
        error = "name an object by its path";
        return nullptr;
    }
    engine::GameObject* object = engine::GameObject::Find(path);
    if (!object) error = "no active object at '" + std::string(path) + "' (find NAME lists paths)";
    return object;
}

FoundPaths FindPaths(engine::World& world, std::string_view text, size_t limit) {
    FoundPaths found;
    // Lowered once here, as Collect expects, instead of at every object.
    const std::string needle = Lower(text);
    for (const auto& scene : world.scenes()) {
        if (scene->isTemplateStore()) continue;  // templates are not in play
        for (engine::GameObject* root : scene->GetRootGameObjects())
            Collect(*root, needle, limit, found);
    }
    return found;
}

engine::Json Inspect(engine::GameObject& object) {
    engine::Transform* transform = object.transform();
    engine::Json out = engine::Json::object();
    out["path"] = PathOf(&object);
    out["active"] = object.activeInHierarchy();
    const std::string layer = engine::LayerMask::LayerToName(object.layer());
    // A layer without a name is written as its number, so this value can be a string or an
    // integer.
    out["layer"] = layer.empty() ? engine::Json(object.layer()) : engine::Json(layer);
    out["position"] = Vec(transform->position());
    out["rotation"] = Vec(transform->eulerAngles());
    out["parent"] = transform->parent() ? PathOf(transform->parent()->gameObject()) : "";
    engine::Json components = engine::Json::array();
    for (const auto& component : object.components()) {
        // The transform is skipped because its position, rotation and parent are already written
        // above.
        if (component.get() == transform) continue;
        components.push_back(ComponentJson(*component));
    }
    out["components"] = std::move(components);
    return out;
}

// Takes the middle of one box around all colliders, including those of children. Renderers count
// only when no collider has a usable box, and the object's own position is the last resort. Boxes
// spanning x 0 to 2 and 4 to 10 give x 5, the middle of the whole span, not the average of their
// centres.
engine::Vector3 CentreOf(engine::GameObject& object) {
    engine::Bounds box;
    bool any = false;
    auto add = [&](const engine::Bounds& b) {
        // A zero-sized box has no extent to contribute, yet merging it would stretch the result to
        // wherever it lies.
        if (b.size() == engine::Vector3(0)) return;
        if (!any) {
            // The first box replaces the default one; merging into the default would let its
            // initial values affect the centre.
            box = b;
            any = true;
        } else {
            box.Encapsulate(b);
        }
    };
    for (engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>())
        add(collider->bounds());
    if (!any) {
        for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>())
            add(renderer->bounds());
    }
    return any ? box.center : object.transform()->position();
}

}  // namespace lumora
