/*
 * Flags the baby's diaper data while the baby is on the table and reports both moves to the
 * tutorial funnel. A baby without diaper data is still placed and reported, just not flagged.
 */
#include "game/gameplay/interact/interact_items/baby/ChangingTable.h"

#include "engine/core/TypeRegistry.h"
#include "game/AnalyticManager.h"
#include "game/TutFunnelParam.h"
#include "game/gameplay/interact/human/baby/Baby.h"
#include "game/gameplay/interact/human/baby/DiaperChangeData.h"

namespace game {

void ChangingTable::OnBabyGetIn() {
    BabyPlace::OnBabyGetIn();
    if (Baby* baby = _currentBaby.get(); baby && baby->DiaperChangeData())
        baby->DiaperChangeData()->IsInChangingTable = true;
    AnalyticManager::TrackTutFunnel(TutFunnelParam::PutBabyInChangingTable);
}

void ChangingTable::OnBabyGetOut() {
    AnalyticManager::TrackTutFunnel(TutFunnelParam::PickUpBabyFromChangingTable);
    // Cleared before the base call, so onBabyOut listeners already find the flag off.
    if (Baby* baby = _currentBaby.get(); baby && baby->DiaperChangeData())
        baby->DiaperChangeData()->IsInChangingTable = false;
    BabyPlace::OnBabyGetOut();
}

LUMORA_REGISTER_COMPONENT(ChangingTable);

}  // namespace game
