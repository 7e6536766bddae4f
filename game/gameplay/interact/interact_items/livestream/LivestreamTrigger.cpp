#include "game/gameplay/interact/interact_items/livestream/LivestreamTrigger.h"

#include <functional>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/livestream/LivestreamController.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

namespace {

// The mother's wardrobe, then `onClose`. There is no wardrobe popup in the game yet, so she
// streams in what she wears.
void ChooseMotherOutfit(const std::function<void()>& onClose) {
    if (onClose) onClose();
}

}  // namespace

bool LivestreamTrigger::CanInteract(InteractData* interactData) {
    return !interactData || !interactData->CarryingItem();
}

void LivestreamTrigger::Interact(InteractData*) {
    LivestreamController* live = LivestreamController::Instance();
    if (!live || live->IsStreaming()) return;
    // Readied first: the wardrobe may close at once.
    live->Prepare();
    engine::Ref<LivestreamController> keep(live);
    ChooseMotherOutfit([keep] {
        if (keep) keep->StartLive();
    });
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
