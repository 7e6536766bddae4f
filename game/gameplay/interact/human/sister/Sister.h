// The sister: wanders the house under her graph and picks one of her activities at random; a
// level may start her asleep.
#pragma once

#include "game/gameplay/animation/SisterAnimation.h"
#include "game/gameplay/interact/human/FamilyMember.h"
#include "game/level/ILevelCharacter.h"
#include "game/level/LevelNPCData.h"
#include "game/level/SisterAction.h"

namespace game {

class SisterEatingController;
class SisterSleepController;
class SisterStudyController;
class SisterWatchTVController;

class Sister : public FamilyMember<SisterAction>, public ILevelCharacter {
public:
    // Empty takes the one on this object.
    engine::Ref<SisterAnimation> Animation;
    // Puts her to bed when a level starts with her asleep.
    engine::Ref<SisterSleepController> SleepController;
    engine::Ref<SisterEatingController> EatingController;
    engine::Ref<SisterWatchTVController> WatchTVController;
    engine::Ref<SisterStudyController> StudyController;

    CharacterAnimationBase* NpcAnimation() override;
    // The outfit and her wandering point set from the house; asleep in bed when the level
    // starts her asleep and has not been logged as slept through.
    using BaseNPC::Init;
    void Init(const LevelNPCData& npcData);
    void InitForLevel(const LevelNPCData& npcData) override { Init(npcData); }

    void Awake() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
