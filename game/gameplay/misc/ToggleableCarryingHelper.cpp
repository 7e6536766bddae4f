#include "game/gameplay/misc/ToggleableCarryingHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

void ToggleableCarryingHelper::HandleActionControl() {
    auto* toggleable = dynamic_cast<IToggleable*>(CarryingItem());
    if (!toggleable) return;
    const bool active = toggleable->IsActive();
    if (!_firstCheck && active == _lastActive) return;
    _lastActive = active;
    _firstCheck = false;
    if (active)
        onStartActive.Invoke();
    else
        onEndActive.Invoke();
}

void ToggleableCarryingHelper::Reflect(engine::Fields& f) {
    f("onStartActive", onStartActive)("onEndActive", onEndActive);
}

LUMORA_REGISTER_COMPONENT(game::ToggleableCarryingHelper);
LUMORA_REGISTER_OPERATION(game::ToggleableCarryingHelper, HandleActionControl);

}  // namespace game
