/*
 * Sets the sister up for a level. Her graph gets its wandering points from the house, and she is
 * put to bed if the level starts her asleep and that level is not yet in the saved list of slept
 * levels. Without a house only the wandering points are skipped.
 */
#include "game/gameplay/interact/human/sister/Sister.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/GameManager.h"
#include "game/gameplay/house/HouseManager.h"
#include "game/gameplay/interact/human/sister/SisterEatingController.h"
#include "game/gameplay/interact/human/sister/SisterSleepController.h"
#include "game/gameplay/interact/human/sister/SisterStudyController.h"
#include "game/gameplay/interact/human/sister/SisterWatchTVController.h"

namespace game {

void Sister::Reflect(engine::Fields& f) {
    FamilyMember<SisterAction>::Reflect(f);
    f("Animation", Animation)("SleepController", SleepController);
    f("EatingController", EatingController)("WatchTVController", WatchTVController);
    f("StudyController", StudyController);
}

void Sister::Awake() {
    FamilyMember<SisterAction>::Awake();
    // A reference set beforehand wins; the component on her own object is just the fallback.
    if (!Animation) Animation = GetComponent<SisterAnimation>();
}

CharacterAnimationBase* Sister::NpcAnimation() {
    return Animation.get();
}

void Sister::Init(const LevelNPCData& npcData) {
    BaseNPC::Init();
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    if (house && behaviorAgent)
        behaviorAgent->blackboard().SetObject(WanderingPointsName,
                                              house->SisterWanderingPoint.get());
    if (npcData.sisterInitAction != SisterAction::Sleep) return;
    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    // With no game manager the slept list cannot be read, so she starts awake.
    if (!gm) return;
    const auto& slept = gm->data.user.sisterSleepTrackedList;
    // If the list holds 2 and 3, she starts awake on level 3 but is put to bed on level 4.
    if (std::find(slept.begin(), slept.end(), gm->data.userLevelData.Level()) != slept.end())
        return;
    if (SisterSleepController* sleep = SleepController.get()) sleep->SetSleep();
}

LUMORA_REGISTER_COMPONENT(Sister);

}  // namespace game
