/*
 * Adds the father's own parts to the shared family member: his animation component and the
 * wandering point his behaviour graph reads. InitForLevel ignores the level's data and runs the
 * plain Init.
 */
#include "game/gameplay/interact/human/father/Father.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/house/HouseManager.h"

namespace game {

void Father::Reflect(engine::Fields& f) {
    FamilyMember<FatherAction>::Reflect(f);
    f("Animation", Animation);
}

void Father::Awake() {
    FamilyMember<FatherAction>::Awake();
    if (!Animation) Animation = GetComponent<FatherAnimation>();
}

CharacterAnimationBase* Father::NpcAnimation() {
    return Animation.get();
}

void Father::Init() {
    BaseNPC::Init();
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    // Without a house or an agent, the blackboard entry is left as it was.
    if (house && behaviorAgent)
        behaviorAgent->blackboard().SetObject(WanderingPointsName,
                                              house->FatherWanderingPoint.get());
}

void Father::InitForLevel(const LevelNPCData&) {
    Init();
}

LUMORA_REGISTER_COMPONENT(Father);

}  // namespace game
