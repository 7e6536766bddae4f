// Content files of a world: scenes, templates and configuration assets, read as JSON from the
// assets folder (or from in-memory files) and kept for the life of the world.
//
// Scene and template files: {"objects": [object...]} where an object is
//   {"id", "name", "tag", "layer" (name or number), "active", "position", "rotation" (Euler
//    degrees [x, y, z] or a quaternion [x, y, z, w]), "scale", "components": [...],
//    "children": [object...]}
// or a copy of a template: {"id", "template": "templates/Stain.json", then any of "name", "tag",
//   "layer", "active", "position", "rotation", "scale", "children", and "components" whose
//   entries set fields of the template's component of that type (or add one)}.
// A component is {"type": "Name", "enabled": bool, fields...}. Inside fields,
//   {"ref": "id"} names an object of the same file, {"template": "path.json"} a template,
//   {"asset": "path.json#id"} (or "#id" in the same file) an asset; a slot is an array of
//   {"target": "id" or a reference, "call": "Operation", "arg": constant}, the constant a bool,
//   number, string (an enum value by name), [x, y, z], reference or asset.
// A template file holds exactly one root object. An asset file is {"type": "Name", fields...}
// or {"assets": [{"id": "wash", "type": "Name", fields...}, ...]}.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/JsonFwd.h"
#include "engine/base/Log.h"
#include "engine/core/Asset.h"
#include "engine/core/LoadError.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Scene;
class World;

class Content {
public:
    explicit Content(World& world);
    ~Content();

    // Folder that content paths are relative to. Defaults to the project's assets/ folder.
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& root() const { return root_; }
    // A file held in memory; it hides a file of the same path on disk.
    void AddFile(std::string path, std::string text);

    // "path.json#id", or "path.json" for a file of one asset.
    Result<Asset*> LoadAsset(std::string_view reference);
    template <class T>
    Result<AssetRef<T>> Load(std::string_view reference) {
        Result<Asset*> loaded = LoadAsset(reference);
        Result<AssetRef<T>> out;
        out.errors = std::move(loaded.errors);
        if (!out.ok()) return out;
        out.value = dynamic_cast<T*>(loaded.value);
        if (!out.value) {
            out.errors.push_back(
                {std::string(reference), "", "the asset is not of the asked type"});
        }
        return out;
    }
    // The root of a template file, kept in the world's template scene (its objects never run).
    Result<GameObject*> LoadTemplate(std::string_view path);
    // Builds the objects of a scene file into `scene`; on error nothing is left in it.
    Result<std::vector<GameObject*>> LoadObjects(std::string_view path, Scene* scene);
    // The same from a parsed document; `file` names it in errors.
    Result<std::vector<GameObject*>> BuildObjects(const Json& doc, std::string_view file,
                                                  Scene* scene);
    std::optional<std::string> ReadText(std::string_view path, std::string* error) const;

private:
    struct AssetFile;
    Result<AssetFile*> LoadAssetFile(const std::string& path);

    World& world_;
    std::filesystem::path root_;
    std::map<std::string, std::string, std::less<>> memoryFiles_;
    std::map<std::string, std::unique_ptr<AssetFile>, std::less<>> assetFiles_;
    struct TemplateEntry {
        Ref<GameObject> root;
        std::vector<LoadError> errors;
        bool loading = false;
    };
    std::map<std::string, TemplateEntry, std::less<>> templates_;
};

// Loads an asset through the current world; logs the errors and returns empty on failure.
struct Assets {
    template <class T>
    static AssetRef<T> Load(std::string_view reference);
};

}  // namespace engine

#include "engine/core/World.h"

template <class T>
engine::AssetRef<T> engine::Assets::Load(std::string_view reference) {
    World* world = World::Current();
    if (!world) return {};
    auto result = world->content().Load<T>(reference);
    if (!result.ok()) {
        Log::Error(result.ErrorText());
        return {};
    }
    return result.value;
}
