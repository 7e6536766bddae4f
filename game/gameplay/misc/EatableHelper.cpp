#include "game/gameplay/misc/EatableHelper.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

void EatableHelper::HandleActionControl() {
    auto* eatable = dynamic_cast<IEatable*>(CarryingItem());
    if (!eatable) return;
    const bool active = eatable->CanEat();
    if (!_firstCheck && active == _lastActive) return;
    _lastActive = active;
    _firstCheck = false;
    if (active)
        onStartActive.Invoke();
    else
        onEndActive.Invoke();
}

void EatableHelper::Reflect(engine::Fields& f) {
    f("onStartActive", onStartActive)("onEndActive", onEndActive);
}

LUMORA_REGISTER_COMPONENT(game::EatableHelper);
LUMORA_REGISTER_OPERATION(game::EatableHelper, HandleActionControl);

}  // namespace game
