/*
 * Turns the JSON of a scene or template file into objects in two steps. Build first makes the
 * whole tree through BuildObject, which applies the common members, adds components and recurses
 * into children, while ids_ collects ids and pending_ collects component entries. Only then are
 * component fields read through a FileContext, so a reference can name an object that stands later
 * in the file. Problems are gathered in errors_ with their paths, and building goes on with what
 * is usable.
 */
#include "engine/core/SceneBuilder.h"

#include "engine/base/Json.h"
#include "engine/core/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// BuildObject reports any member outside this list, so a new object member must be added here too.
constexpr std::string_view kObjectKeys[] = {"id",         "name",     "tag",      "layer",
                                            "active",     "position", "rotation", "scale",
                                            "components", "children", "template"};

// References of a scene or template file: ids of its objects, templates and assets.
class FileContext : public ContentContext {
public:
    explicit FileContext(SceneBuilder& builder) : builder_(builder) {}

    bool ReadRef(const Json& json, Object*& out, std::string& error) override {
        out = nullptr;
        // Null is a valid reference to nothing: it succeeds and out stays null.
        if (json.is_null()) return true;
        if (!json.is_object() || json.size() != 1) {
            error = "a reference is {\"ref\": id}, {\"template\": path} or {\"asset\": path}";
            return false;
        }
        if (json.contains("ref")) {
            if (!json["ref"].is_string()) {
                error = "a \"ref\" is the id of an object of the file";
                return false;
            }
            const std::string id = json["ref"].get<std::string>();
            // ids_ is complete by now, as Build reads fields only after making all objects.
            out = builder_.FindId(id);
            if (!out) error = "unknown reference '" + id + "'";
            return out != nullptr;
        }
        if (json.contains("template")) {
            if (!json["template"].is_string()) {
                error = "a \"template\" is a file path";
                return false;
            }
            auto loaded = builder_.content().LoadTemplate(json["template"].get<std::string>());
            if (!loaded.ok()) {
                error = "template '" + json["template"].get<std::string>() +
                        "' did not load: " + loaded.errors.front().ToString();
                return false;
            }
            // Hands out the loaded template itself, not a copy placed in the scene.
            out = loaded.value;
            return true;
        }
        if (json.contains("asset")) {
            Asset* asset = nullptr;
            if (!ReadAsset(json, asset, error)) return false;
            out = asset;
            return true;
        }
        error = "a reference is {\"ref\": id}, {\"template\": path} or {\"asset\": path}";
        return false;
    }

    bool ReadAsset(const Json& json, Asset*& out, std::string& error) override {
        return ReadAssetReference(builder_.content(), json, nullptr, out, error);
    }

    bool ReadTarget(const Json& json, Object*& out, std::string& error) override {
        // A bare string is short for {"ref": id}; anything else follows the rules of ReadRef, so
        // null is accepted too.
        if (json.is_string()) {
            const std::string id = json.get<std::string>();
            out = builder_.FindId(id);
            if (!out) error = "unknown target '" + id + "'";
            return out != nullptr;
        }
        return ReadRef(json, out, error);
    }

    const Json* EntryOf(const GameObject& object) const override {
        // Only the object named by the last SetReading has an entry; for others the answer is
        // null.
        return &object == object_ ? entry_ : nullptr;
    }
    // The object whose component is being read, and its entry.
    void SetReading(const GameObject* object, const Json* entry) {
        object_ = object;
        entry_ = entry;
    }

private:
    SceneBuilder& builder_;
    const GameObject* object_ = nullptr;
    const Json* entry_ = nullptr;
};

bool ReadVector(const Json& j, Vector3& out) {
    return FromJson(j, out);
}

}  // namespace

SceneBuilder::SceneBuilder(World& world, Content& content, std::string file, Scene* scene)
    : world_(world), content_(content), file_(std::move(file)), scene_(scene) {}

// Recording an error does not stop the build; the caller decides what to skip. A path looks like
// objects[2].children[0].layer.
void SceneBuilder::Error(const std::string& path, std::string message) {
    errors_.push_back({file_, path, std::move(message)});
}

GameObject* SceneBuilder::FindId(const std::string& id) const {
    auto found = ids_.find(id);
    return found == ids_.end() ? nullptr : found->second;
}

std::vector<GameObject*> SceneBuilder::Build(const Json& doc) {
    std::vector<GameObject*> roots;
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        Error("", "a scene or template file is {\"objects\": [...]}");
        return roots;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "objects") Error(it.key(), "unknown member '" + it.key() + "'");
    }
    const Json& objects = doc["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // A refused object is left out of roots, but paths keep the file's index: after a bad
        // objects[0] the next is still objects[1].
        if (GameObject* go = BuildObject(objects[i], nullptr, "objects[" + std::to_string(i) + "]"))
            roots.push_back(go);
    }
    FileContext context(*this);
    for (const Pending& p : pending_) {
        Fields f = Fields::Reader(*p.json, &context, p.path, true, file_);
        context.SetReading(p.component->gameObject(), p.entry);
        p.component->Reflect(f);
        // AddComponents has already used these two members, and they are not fields of the
        // component.
        f.CheckUnknown({"type", "enabled"});
        errors_.insert(errors_.end(), f.errors().begin(), f.errors().end());
    }
    // The entries point into doc, which must stay unchanged until the loop above ends. ids_ is
    // kept, so FindId still answers after Build.
    pending_.clear();
    return roots;
}

// Returns null when the entry is not a JSON object or its template fails, and then its children
// are not built either. Other errors are recorded and the object is still returned.
GameObject* SceneBuilder::BuildObject(const Json& j, Transform* parent, const std::string& path) {
    if (!j.is_object()) {
        Error(path, "an object is a JSON object");
        return nullptr;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (auto key : kObjectKeys)
            known = known || it.key() == key;
        if (!known) Error(path + "." + it.key(), "unknown member '" + it.key() + "'");
    }
    GameObject* go = nullptr;
    const bool fromTemplate = j.contains("template");
    if (fromTemplate) {
        if (!j["template"].is_string()) {
            Error(path + ".template", "a template is a file path");
            return nullptr;
        }
        const std::string templatePath = j["template"].get<std::string>();
        auto loaded = content_.LoadTemplate(templatePath);
        if (!loaded.ok()) {
            // These errors keep the place they were reported with and gain the template's name;
            // the extra error below points to the entry in this file that asked for it.
            for (auto e : loaded.errors) {
                e.message = "in template '" + templatePath + "': " + e.message;
                errors_.push_back(e);
            }
            Error(path + ".template", "template '" + templatePath + "' did not load");
            return nullptr;
        }
        std::vector<LoadError> copyErrors;
        // The copy goes under parent in this builder's scene, and the entry's other members are
        // then laid over it.
        go = detail::CloneTree(loaded.value, parent, scene_, nullptr, &copyErrors);
        for (auto& e : copyErrors)
            Error(path, e.ToString());
    } else {
        std::string name = "GameObject";
        if (j.contains("name") && j["name"].is_string()) name = j["name"].get<std::string>();
        go = world_.CreateGameObject(name, parent, scene_);
    }
    if (j.contains("id")) {
        if (!j["id"].is_string()) {
            Error(path + ".id", "an id is a string");
        } else {
            const std::string id = j["id"].get<std::string>();
            // emplace keeps the first holder of an id: a second object with the same id is
            // reported and still built, but references go to the first.
            if (!ids_.emplace(id, go).second) Error(path + ".id", "id '" + id + "' is used twice");
        }
    }
    // Runs before AddComponents, so with "active": false the components are added to an object
    // already set inactive.
    ApplyCommon(go, j, path);
    if (j.contains("components"))
        AddComponents(go, j, j["components"], path + ".components", fromTemplate);
    BuildChildren(go, j, path);
    return go;
}

// Touches only members present in j, so a template copy keeps its own values for the rest. A bad
// member is reported and skipped while good ones still apply; the result is false if any failed.
bool SceneBuilder::ApplyCommon(GameObject* go, const Json& j, const std::string& path) {
    bool ok = true;
    auto fail = [&](const std::string& key, std::string message) {
        Error(path + "." + key, std::move(message));
        ok = false;
    };
    if (j.contains("name")) {
        if (j["name"].is_string()) {
            go->SetName(j["name"].get<std::string>());
        } else {
            fail("name", "a name is a string");
        }
    }
    if (j.contains("tag")) {
        if (j["tag"].is_string()) {
            go->SetTag(j["tag"].get<std::string>());
        } else {
            fail("tag", "a tag is a string");
        }
    }
    if (j.contains("layer")) {
        const Json& layer = j["layer"];
        int number = -1;
        if (layer.is_string()) {
            number = LayerMask::NameToLayer(layer.get<std::string>());
            if (number < 0) fail("layer", "unknown layer '" + layer.get<std::string>() + "'");
        } else if (layer.is_number_integer()) {
            number = layer.get<int>();
            if (number < 0 || number > 31) fail("layer", "a layer is 0-31");
        } else {
            fail("layer", "a layer is a name or a number");
        }
        // number is still -1 when nothing usable was read. 31 is set; 32 was reported above and is
        // not set.
        if (number >= 0 && number <= 31) go->SetLayer(number);
    }
    Transform* t = go->transform();
    if (j.contains("position")) {
        Vector3 p{};
        if (ReadVector(j["position"], p)) {
            t->SetLocalPosition(p);
        } else {
            fail("position", "a position is [x, y, z]");
        }
    }
    if (j.contains("rotation")) {
        const Json& r = j["rotation"];
        Vector3 euler{};
        Quaternion q{};
        // The length picks the form: [0, 90, 0] is read as Euler degrees, [0, 0, 0, 1] as a
        // quaternion, and any other length is an error.
        if (r.is_array() && r.size() == 3 && ReadVector(r, euler)) {
            t->SetLocalEulerAngles(euler);
        } else if (r.is_array() && r.size() == 4 && FromJson(r, q)) {
            t->SetLocalRotation(q);
        } else {
            fail("rotation", "a rotation is Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
        }
    }
    if (j.contains("scale")) {
        Vector3 s{};
        if (ReadVector(j["scale"], s)) {
            t->SetLocalScale(s);
        } else if (j["scale"].is_number()) {
            const float k = j["scale"].get<float>();
            // A single number scales evenly: 2 becomes (2, 2, 2).
            t->SetLocalScale({k, k, k});
        } else {
            fail("scale", "a scale is [x, y, z] or a number");
        }
    }
    if (j.contains("active")) {
        if (j["active"].is_boolean()) {
            go->SetActive(j["active"].get<bool>());
        } else {
            fail("active", "\"active\" is true or false");
        }
    }
    return ok;
}

// With overrides set, an entry changes the copied component of its type, or adds one if there is
// none; otherwise each usable entry adds a component. A bad entry is reported and the loop goes
// on.
void SceneBuilder::AddComponents(GameObject* go, const Json& entry, const Json& list,
                                 const std::string& path, bool overrides) {
    if (!list.is_array()) {
        Error(path, "components are an array");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& c = list[i];
        const std::string at = path + "[" + std::to_string(i) + "]";
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Error(at, "a component needs a \"type\"");
            continue;
        }
        const std::string typeName = c["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Get().FindComponent(typeName);
        if (!type) {
            Error(at + ".type", "unknown component type '" + typeName + "'");
            continue;
        }
        Component* component = nullptr;
        if (overrides) {
            for (const auto& existing : go->components()) {
                // Types are compared by TypeInfo address, so a component of a derived type does
                // not match; the first live match is taken.
                if (existing->alive() && &existing->type() == type) {
                    component = existing.get();
                    break;
                }
            }
        }
        if (!component) component = go->AddComponent(*type);
        if (!component) {
            Error(at + ".type", "type '" + typeName + "' cannot be made");
            continue;
        }
        if (c.contains("enabled")) {
            // The cast gives null for a component that is no Behaviour, which makes "enabled" an
            // error there. The component is kept and its fields are still read.
            auto* b = dynamic_cast<Behaviour*>(component);
            if (!b || !c["enabled"].is_boolean()) {
                Error(at + ".enabled", "\"enabled\" is true or false, on a behaviour");
            } else {
                b->SetEnabled(c["enabled"].get<bool>());
            }
        }
        // Stores addresses inside the document rather than copies, to be read in Build's second
        // step.
        pending_.push_back({component, &c, &entry, at});
    }
}

// Nesting in the file becomes recursion through BuildObject. Under a template copy these are new
// children beside the copied ones, not changes to them.
void SceneBuilder::BuildChildren(GameObject* go, const Json& j, const std::string& path) {
    if (!j.contains("children")) return;
    const Json& children = j["children"];
    if (!children.is_array()) {
        Error(path + ".children", "children are an array");
        return;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The result can be dropped: a built child hangs under go's transform, and a refused one
        // has recorded its error.
        BuildObject(children[i], go->transform(), path + ".children[" + std::to_string(i) + "]");
    }
}

}  // namespace engine
