/*
 * Loads asset files, templates and scene objects from JSON and hands failures back as lists of
 * LoadError. Asset files and templates are cached by path together with their errors, so a failed
 * load is not tried again, while scene objects are built anew on each call. The text comes from
 * ReadText, which looks at in-memory files before the disk. Loading can recurse, because reading
 * an asset's fields may load further assets and templates; cache entries are therefore made before
 * their contents are read.
 */
#include "engine/core/Content.h"

#include <fstream>
#include <sstream>

#include "engine/base/Json.h"
#include "engine/core/AssetReference.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

struct Content::AssetFile {
    std::string path;
    Json doc;
    std::vector<std::unique_ptr<Asset>> assets;
    // Plain pointers into `assets`, which owns them. A lone asset without an id sits under the
    // empty key.
    std::map<std::string, Asset*, std::less<>> byId;
    // Kept with the file so that later loads of the same path report the same errors.
    std::vector<LoadError> errors;
    bool loading = false;
};

namespace {

// References of an asset file: assets of the same file ("#id"), of other files, and templates.
class AssetFileContext : public ContentContext {
public:
    AssetFileContext(Content& content, std::string file,
                     const std::map<std::string, Asset*, std::less<>>& byId)
        : content_(content), file_(std::move(file)), byId_(byId) {}

    bool ReadRef(const Json& json, Object*& out, std::string& error) override {
        out = nullptr;
        if (json.is_null()) return true;
        if (json.is_object() && json.contains("template") && json["template"].is_string()) {
            auto loaded = content_.LoadTemplate(json["template"].get<std::string>());
            if (!loaded.ok()) {
                error = "template did not load: " + loaded.errors.front().ToString();
                return false;
            }
            out = loaded.value;
            return true;
        }
        if (json.is_object() && json.contains("asset")) {
            // A separate pointer is needed because `out` is a reference to an Object pointer and
            // cannot bind to ReadAsset's Asset pointer.
            Asset* asset = nullptr;
            if (!ReadAsset(json, asset, error)) return false;
            out = asset;
            return true;
        }
        error = "an asset can refer to assets and templates, not to scene objects";
        return false;
    }

    bool ReadAsset(const Json& json, Asset*& out, std::string& error) override {
        return ReadAssetReference(content_, json, &byId_, out, error);
    }

private:
    Content& content_;
    std::string file_;
    const std::map<std::string, Asset*, std::less<>>& byId_;
};

// Splits at either kind of slash and refuses a part that is exactly "..": "a/../b.json" fails,
// while "a..b/c.json" passes.
bool SafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    std::size_t start = 0;
    // After a trailing slash `start` equals the size, and substr then gives an empty last part.
    // Without one, `start` ends at size + 1 and the loop stops.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// "config/quests/FeedBaby.json" gives "FeedBaby", the name of an asset that has no id.
std::string Stem(const std::string& path) {
    std::string name = std::filesystem::path(path).stem().string();
    return name;
}

}  // namespace

Content::Content(World& world) : world_(world), root_(std::string(LUMORA_SOURCE_DIR) + "/assets") {}

// Defined here because destroying the unique_ptrs in assetFiles_ needs the full AssetFile type,
// which the header only declares.
Content::~Content() = default;

// Replaces an earlier in-memory text of the same path. Asset files and templates already cached
// are not read again, so add files before the first load that uses them.
void Content::AddFile(std::string path, std::string text) {
    memoryFiles_[std::move(path)] = std::move(text);
}

std::optional<std::string> Content::ReadText(std::string_view path, std::string* error) const {
    auto memory = memoryFiles_.find(path);
    if (memory != memoryFiles_.end()) return memory->second;
    if (!SafePath(path)) {
        if (error) *error = "content paths are relative and stay inside the assets folder";
        return std::nullopt;
    }
    // Binary mode keeps the bytes as they are, without line-ending translation.
    std::ifstream in(root_ / std::filesystem::path(std::string(path)), std::ios::binary);
    if (!in) {
        if (error) *error = "file not found under " + root_.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Result<Content::AssetFile*> Content::LoadAssetFile(const std::string& path) {
    Result<AssetFile*> out;
    auto existing = assetFiles_.find(path);
    // The entry may still be loading when files refer to each other. If A.json reads B.json and
    // B.json names "A.json#x", that lookup ends here and gets the asset with its fields possibly
    // unread.
    if (existing != assetFiles_.end()) {
        out.value = existing->second.get();
        out.errors = existing->second->errors;
        return out;
    }
    auto file = std::make_unique<AssetFile>();
    AssetFile& f = *file;
    f.path = path;
    // Registered before parsing so that a file referring back finds this entry instead of loading
    // without end. `f` stays valid because the map holds the file through a unique_ptr.
    assetFiles_.emplace(path, std::move(file));
    auto fail = [&](std::string at, std::string message) {
        f.errors.push_back({path, std::move(at), std::move(message)});
    };

    std::string error;
    auto text = ReadText(path, &error);
    std::optional<Json> doc;
    if (!text) {
        fail("", error);
    } else if (!(doc = ParseJson(*text, &error))) {
        fail("", "not valid JSON: " + error);
    }
    // Every asset of the file exists before any field is read, so they may refer to each other
    // (and to files that refer back).
    std::vector<std::pair<const Json*, std::string>> entries;
    if (doc) {
        // Moved into the file first, since the entries collected below point into f.doc.
        f.doc = std::move(*doc);
        if (f.doc.is_object() && f.doc.contains("assets")) {
            if (!f.doc["assets"].is_array()) fail("assets", "\"assets\" is an array");
            for (auto it = f.doc.begin(); it != f.doc.end(); ++it) {
                if (it.key() != "assets") fail(it.key(), "unknown member '" + it.key() + "'");
            }
            if (f.doc["assets"].is_array()) {
                for (std::size_t i = 0; i < f.doc["assets"].size(); ++i) {
                    entries.emplace_back(&f.doc["assets"][i], "assets[" + std::to_string(i) + "]");
                }
            }
        } else if (f.doc.is_object()) {
            // The empty location marks a file that is itself the asset; listed assets get
            // "assets[0]", "assets[1]" and so on.
            entries.emplace_back(&f.doc, "");
        } else {
            fail("", "an asset file is an object");
        }
    }
    // Pairs each asset made with its JSON and its location, so the second pass can read fields
    // after byId is filled. Entries that fail a check below add an error and are skipped, which
    // lets one load report several mistakes.
    std::vector<std::pair<Asset*, std::pair<const Json*, std::string>>> made;
    for (const auto& [json, at] : entries) {
        auto key = [&](std::string_view k) {
            return at.empty() ? std::string(k) : at + "." + std::string(k);
        };
        if (!json->is_object() || !json->contains("type") || !(*json)["type"].is_string()) {
            fail(at, "an asset needs a \"type\"");
            continue;
        }
        // May be left out when the file is itself the asset. A list must give ids, even a list of
        // one.
        std::string id;
        if (json->contains("id")) {
            if (!(*json)["id"].is_string()) {
                fail(key("id"), "an id is a string");
                continue;
            }
            id = (*json)["id"].get<std::string>();
        } else if (entries.size() > 1 || !at.empty()) {
            fail(at, "an asset of a list needs an \"id\"");
            continue;
        }
        const std::string typeName = (*json)["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Get().FindAsset(typeName);
        if (!type || !type->makeAsset) {
            fail(key("type"), "unknown asset type '" + typeName + "'");
            continue;
        }
        std::unique_ptr<Asset> asset = type->makeAsset();
        asset->type_ = type;
        asset->path_ = id.empty() ? path : path + "#" + id;
        asset->SetName(id.empty() ? Stem(path) : id);
        // On a duplicate the first asset keeps the id, and the new one is destroyed when `asset`
        // goes out of scope.
        if (!f.byId.emplace(id, asset.get()).second) {
            fail(key("id"), "id '" + id + "' is used twice");
            continue;
        }
        // The raw pointer is taken before the next line moves the asset away.
        made.push_back({asset.get(), {json, at}});
        f.assets.push_back(std::move(asset));
    }
    f.loading = true;
    AssetFileContext context(*this, path, f.byId);
    for (auto& [asset, where] : made) {
        Fields fields = Fields::Reader(*where.first, &context, where.second, true, path);
        // Reading a reference here can load other files, and so re-enter LoadAssetFile, before
        // this loop goes on.
        asset->Reflect(fields);
        fields.CheckUnknown({"type", "id"});
        f.errors.insert(f.errors.end(), fields.errors().begin(), fields.errors().end());
    }
    f.loading = false;
    // One error anywhere in the file holds back OnLoaded for all its assets. With files that refer
    // to each other, the inner file finishes first, so its OnLoaded must not count on the outer
    // file's fields.
    if (f.errors.empty()) {
        for (auto& [asset, where] : made)
            asset->OnLoaded();
    }
    // The value is set even when there are errors, so callers must check ok() before using the
    // assets.
    out.value = &f;
    out.errors = f.errors;
    return out;
}

Result<Asset*> Content::LoadAsset(std::string_view reference) {
    Result<Asset*> out;
    const std::size_t hash = reference.find('#');
    // Without a '#', `hash` is npos and substr takes the whole reference. "path.json#" gives an
    // empty id and is treated like "path.json".
    const std::string file(reference.substr(0, hash));
    const std::string id =
        hash == std::string_view::npos ? "" : std::string(reference.substr(hash + 1));
    if (file.empty()) {
        out.errors.push_back({std::string(reference), "", "an asset reference names a file"});
        return out;
    }
    auto loaded = LoadAssetFile(file);
    // An error in one asset fails the whole file, so its other assets cannot be loaded either.
    if (!loaded.ok()) {
        out.errors = std::move(loaded.errors);
        return out;
    }
    AssetFile& f = *loaded.value;
    if (id.empty()) {
        // Counts assets rather than looking at the file's form, so a list of one can also be named
        // without its id.
        if (f.assets.size() == 1) {
            out.value = f.assets.front().get();
        } else {
            out.errors.push_back({file, "",
                                  "the file holds " + std::to_string(f.assets.size()) +
                                      " assets: name one with #id"});
        }
        return out;
    }
    auto found = f.byId.find(id);
    if (found == f.byId.end()) {
        out.errors.push_back({file, "", "no asset '" + id + "' in the file"});
        return out;
    }
    out.value = found->second;
    return out;
}

Result<GameObject*> Content::LoadTemplate(std::string_view path) {
    Result<GameObject*> out;
    auto existing = templates_.find(path);
    if (existing != templates_.end()) {
        // Still loading means that building this template led back to it, directly or through
        // another template. Going on would recurse without end.
        if (existing->second.loading) {
            out.errors.push_back({std::string(path), "", "the template contains itself"});
            return out;
        }
        out.errors = existing->second.errors;
        out.value = existing->second.root.get();
        // The entry holds a Ref, not ownership: a template that loaded without errors can still
        // lose its root later. It is reported, not rebuilt.
        if (out.ok() && !out.value) {
            out.errors.push_back({std::string(path), "", "the template was destroyed"});
        }
        return out;
    }
    // Building may load nested templates and add to templates_; std::map keeps this reference
    // valid through such inserts.
    TemplateEntry& entry = templates_[std::string(path)];
    entry.loading = true;
    std::string error;
    auto text = ReadText(path, &error);
    std::optional<Json> doc;
    if (!text) {
        entry.errors.push_back({std::string(path), "", error});
    } else if (!(doc = ParseJson(*text, &error))) {
        entry.errors.push_back({std::string(path), "", "not valid JSON: " + error});
    } else {
        SceneBuilder builder(world_, *this, std::string(path), world_.templateScene());
        std::vector<GameObject*> roots = builder.Build(*doc);
        entry.errors = builder.errors();
        // The root count is checked only after a build without errors, so a failed build does not
        // add a misleading second message.
        if (entry.errors.empty() && roots.size() != 1) {
            entry.errors.push_back(
                {std::string(path), "objects", "a template holds exactly one root object"});
        }
        if (entry.errors.empty()) {
            entry.root = roots.front();
        } else {
            // A failed build may leave some roots in the template scene, so they are removed here
            // and the entry keeps just its errors.
            for (GameObject* root : roots)
                world_.DestroyImmediate(root);
        }
    }
    entry.loading = false;
    out.errors = entry.errors;
    out.value = entry.root.get();
    return out;
}

Result<std::vector<GameObject*>> Content::LoadObjects(std::string_view path, Scene* scene) {
    Result<std::vector<GameObject*>> out;
    std::string error;
    auto text = ReadText(path, &error);
    if (!text) {
        out.errors.push_back({std::string(path), "", error});
        return out;
    }
    auto doc = ParseJson(*text, &error);
    if (!doc) {
        out.errors.push_back({std::string(path), "", "not valid JSON: " + error});
        return out;
    }
    return BuildObjects(*doc, path, scene);
}

Result<std::vector<GameObject*>> Content::BuildObjects(const Json& doc, std::string_view file,
                                                       Scene* scene) {
    Result<std::vector<GameObject*>> out;
    Lifecycle& lifecycle = world_.lifecycle();
    // The open batch holds back waking until the file's objects are built, so a failed build can
    // be undone without hooks. Both ways out must close it.
    lifecycle.OpenBatch();
    SceneBuilder builder(world_, *this, std::string(file), scene);
    std::vector<GameObject*> roots = builder.Build(doc);
    if (!builder.errors().empty()) {
        // Nothing has woken yet: the half-built objects go without hooks.
        for (GameObject* root : roots)
            world_.DestroyImmediate(root);
        out.errors = builder.errors();
        // Closed after the half-built objects are destroyed, so that closing does not wake them.
        lifecycle.CloseBatch();
        return out;
    }
    lifecycle.CloseBatch();
    out.value = std::move(roots);
    return out;
}

}  // namespace engine
