/*
 * Hands every fire spot a callback at quest start. Whenever a spot reports that its flames are
 * gone, the whole list is checked again, and the quest step is marked once no spot flares.
 */
#include "game/gameplay/interact/interact_items/put_out_the_fire/FireSpotsController.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/interact_items/put_out_the_fire/FireSpot.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void FireSpotsController::OnQuestStart() {
    engine::Ref<FireSpotsController> self(this);
    for (const auto& spot : fireSpots) {
        if (!spot) continue;
        // The callback may outlive this controller, so it holds a tested Ref instead of a raw
        // pointer.
        spot->Init([self] {
            if (self) self->OnSpotExtinguished();
        });
    }
}

void FireSpotsController::OnQuestComplete() {
    for (const auto& spot : fireSpots)
        if (spot) spot->ClearEffect();
}

void FireSpotsController::OnSpotExtinguished() {
    // No count of remaining spots is kept. One flaring spot is enough to leave, and null entries
    // count as out.
    for (const auto& spot : fireSpots)
        if (spot && spot->IsFlaring()) return;
    // Spots put out close together each end their fade here; the step is done once.
    if (extinguishFireStep && !extinguishFireStep->IsDone()) extinguishFireStep->Done();
}

void FireSpotsController::Reflect(engine::Fields& f) {
    f("fireSpots", fireSpots)("extinguishFireStep", extinguishFireStep);
}

LUMORA_REGISTER_COMPONENT(FireSpotsController);
LUMORA_REGISTER_OPERATION(FireSpotsController, OnQuestStart);
LUMORA_REGISTER_OPERATION(FireSpotsController, OnQuestComplete);
LUMORA_REGISTER_OPERATION(FireSpotsController, OnSpotExtinguished);

}  // namespace game
