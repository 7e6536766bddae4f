/*
 * Registers itself with the minimap controller, or withdraws, as its icon is switched on or off.
 * Start can switch it on, and OnDestroy switches it off.
 */
#include "game/ui/hud/minimap/MinimapWorldObject.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/hud/minimap/MinimapController.h"
#include "game/ui/hud/minimap/MinimapIcon.h"

namespace game {

void MinimapWorldObject::SetIcon(bool isEnable) {
    // Without a minimap the request is dropped, not remembered for one that appears later.
    if (!MinimapController::HasInstance()) return;
    MinimapController* map = MinimapController::Instance();
    if (isEnable)
        map->AddWorldObject(this);
    else
        map->RemoveWorldObject(this);
}

void MinimapWorldObject::Start() {
    if (iconOnStart) SetIcon(true);
}

void MinimapWorldObject::OnDestroy() {
    // Harmless when no icon was on, as the controller ignores unknown objects.
    SetIcon(false);
}

void MinimapWorldObject::Reflect(engine::Fields& f) {
    f("IconPrefab", IconPrefab)("Follow", Follow)("RotateToDirection", RotateToDirection);
    f("iconOnStart", iconOnStart);
}

LUMORA_REGISTER_COMPONENT(game::MinimapWorldObject);
LUMORA_REGISTER_OPERATION(game::MinimapWorldObject, SetIcon);

}  // namespace game
