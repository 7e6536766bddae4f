/*
 * Exposes the panel template asset's fields to the engine's reflection and registers its type, so
 * that configurations can be loaded.
 */
#include "game/ui/UiConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/UIPanel.h"

namespace game {

void UiConfig::Reflect(engine::Fields& f) {
    f("panelInstances", panelInstances)("prefabScreen", prefabScreen);
    f("prefabPopup", prefabPopup)("prefabButton", prefabButton);
}

LUMORA_REGISTER_ASSET(UiConfig);

}  // namespace game
