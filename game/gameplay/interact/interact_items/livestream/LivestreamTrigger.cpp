/*
 * Connects the player's use of the corner to the livestream controller and the wardrobe popup.
 * Interact prepares the controller, then passes the popup a callback that calls StartLive, so the
 * stream waits for the wardrobe.
 */
#include "game/gameplay/interact/interact_items/livestream/LivestreamTrigger.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/livestream/LivestreamController.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/ui/popups/change_clothes/PopupChangeClothes.h"

namespace game {

bool LivestreamTrigger::CanInteract(InteractData* interactData) {
    // Missing interact data counts as empty hands.
    return !interactData || !interactData->CarryingItem();
}

void LivestreamTrigger::Interact(InteractData*) {
    LivestreamController* live = LivestreamController::Instance();
    // The wardrobe already up would only be opened again over itself.
    if (!live || live->IsStreaming() || PopupChangeClothes::Instance()) return;
    // Readied first: the wardrobe may close at once.
    live->Prepare();
    // The callback can run long after this call, so it holds a Ref and tests it instead of relying
    // on the bare pointer.
    engine::Ref<LivestreamController> keep(live);
    PopupChangeClothes::Show(
        [keep] {
            if (keep) keep->StartLive();
        },
        CharacterId::Mother);
    // Marked once the wardrobe has been requested, not when the stream ends; a use refused above
    // leaves the step alone.
    if (getToLivestreamStep) getToLivestreamStep->Done();
}

void LivestreamTrigger::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void LivestreamTrigger::Reflect(engine::Fields& f) {
    f("highlight", highlight)("getToLivestreamStep", getToLivestreamStep);
}

LUMORA_REGISTER_COMPONENT(LivestreamTrigger);
LUMORA_REGISTER_OPERATION(LivestreamTrigger, Interact);
LUMORA_REGISTER_OPERATION(LivestreamTrigger, Highlight);

}  // namespace game
