/*
 * Turns a JSON asset reference into an Asset pointer, taking "#id" forms from the caller's map and
 * handing other references to Content, which may load another file on the way.
 */
#include "engine/core/AssetReference.h"

#include "engine/base/Json.h"
#include "engine/core/Content.h"

namespace engine {

bool ReadAssetReference(Content& content, const Json& json, const AssetsById* local, Asset*& out,
                        std::string& error) {
    out = nullptr;
    if (json.is_null()) return true;
    if (!json.is_object() || !json.contains("asset") || !json["asset"].is_string()) {
        error = "an asset reference is {\"asset\": \"path.json#id\"}";
        return false;
    }
    const std::string reference = json["asset"].get<std::string>();
    if (!reference.empty() && reference.front() == '#') {
        if (!local) {
            error = "a scene file holds no assets: '" + reference + "'";
            return false;
        }
        // "#wash" is looked up as "wash"; the map compares with std::less<>, so the view needs no
        // string copy.
        auto found = local->find(std::string_view(reference).substr(1));
        if (found == local->end()) {
            error = "no asset '" + reference.substr(1) + "' in this file";
            return false;
        }
        // Content fills this map before it reads fields, so the asset's own fields may still be
        // unread.
        out = found->second;
        return true;
    }
    auto loaded = content.LoadAsset(reference);
    if (!loaded.ok()) {
        error = "asset '" + reference + "' did not load: " + loaded.errors.front().ToString();
        return false;
    }
    out = loaded.value;
    return true;
}

}  // namespace engine
