/*
 * Resolves a reference to an action at each call of action(): a pointer set by code wins,
 * otherwise the asset is searched by name. Reflect reports a missing action for an asset of
 * another file, and OnLoaded checks again once loading is done.
 */
#include "engine/input/InputActionReference.h"

#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

LUMORA_REGISTER_ASSET(InputActionReference);

namespace {
// "a.json#jump" gives "a.json"; without a '#', find returns npos and the whole path stays. The
// view points into assetPath, which must outlive it.
std::string_view FileOf(const std::string& assetPath) {
    return std::string_view(assetPath).substr(0, assetPath.find('#'));
}
}  // namespace

InputAction* InputActionReference::action() const {
    if (direct_) return direct_;
    return asset ? asset->FindAction(actionName) : nullptr;
}

void InputActionReference::Reflect(Fields& f) {
    f("asset", asset)("action", actionName);
    if (!f.reading()) return;
    if (!asset) {
        f.Error(f.path(), "an action reference needs its asset");
        return;
    }
    // An asset of another file is whole by now; one of this file may not be read yet.
    if (FileOf(asset->path()) != FileOf(path())) {
        if (!asset->FindAction(actionName)) {
            f.Error(f.path().empty() ? "action" : f.path() + ".action",
                    "the asset has no action '" + actionName + "'");
        }
    }
}

void InputActionReference::OnLoaded() {
    if (asset && !direct_ && !asset->FindAction(actionName)) {
        Log::Error("Input: " + path() + ": the asset has no action '" + actionName + "'");
    }
}

}  // namespace engine
