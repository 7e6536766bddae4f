// The father: wanders the house under his graph and picks one of his activities at random.
#pragma once

#include "game/gameplay/animation/FatherAnimation.h"
#include "game/gameplay/interact/human/FamilyMember.h"
#include "game/level/FatherAction.h"
#include "game/level/ILevelCharacter.h"

namespace game {

class Father : public FamilyMember<FatherAction>, public ILevelCharacter {
public:
    // Empty takes the one on this object.
    engine::Ref<FatherAnimation> Animation;

    CharacterAnimationBase* NpcAnimation() override;
    // The outfit and his wandering point set from the house.
    void Init() override;
    void InitForLevel(const LevelNPCData& npcData) override;

    void Awake() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
