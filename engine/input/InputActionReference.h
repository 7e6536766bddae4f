// A reference to one action of an action asset, for components to name an action by asset:
//
//   {"id": "jump", "type": "InputActionReference", "asset": {"asset": "#controls"},
//    "action": "Player/Jump"}
//
// An action that the asset does not have is a load error (an error line when the asset is in the
// same file). Code may point one at an action it
// made itself (Set).
#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/input/InputActionAsset.h"

namespace engine {

class InputActionReference : public Asset {
public:
    AssetRef<InputActionAsset> asset;
    std::string actionName;  // "Map/Action" or "Action"

    // The action; null when it cannot be found.
    InputAction* action() const;
    void Set(InputAction* action) { direct_ = action; }

    void Reflect(Fields& f) override;
    void OnLoaded() override;

private:
    InputAction* direct_ = nullptr;
};

}  // namespace engine
