/*
 * Ties the remote's carried state to two quest steps: picking it up completes both, and putting it
 * down resets both.
 */
#include "game/gameplay/interact/interact_items/watch_tv/RemoteControl.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void RemoteControl::Pick(engine::Transform* parent) {
    // The base class handles the carrying first, then the steps change. Each step is checked on
    // its own, so either may be left unset.
    BasePickableItem::Pick(parent);
    if (pickRemoteFatherStep) pickRemoteFatherStep->Done();
    if (pickRemoteSisterStep) pickRemoteSisterStep->Done();
}

void RemoteControl::Unpick() {
    BasePickableItem::Unpick();
    if (pickRemoteFatherStep) pickRemoteFatherStep->ResetStep();
    if (pickRemoteSisterStep) pickRemoteSisterStep->ResetStep();
}

void RemoteControl::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("pickRemoteFatherStep", pickRemoteFatherStep)("pickRemoteSisterStep", pickRemoteSisterStep);
}

LUMORA_REGISTER_COMPONENT(RemoteControl);

}  // namespace game
