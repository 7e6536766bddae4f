// The diaper change's state machine on the baby:
//
//   None --StartDiaperQuest--> TakeoffDirtyDiaper --tap on the table--> Powder
//        --powder applied--> WearNewDiaper --new diaper put on--> None
//
// Each step is a quest step. The dirty diaper taken off lands in the player's hand, to be
// thrown in the bin.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/human/baby/DiaperChangeData.h"

namespace game {

class BasePickableItem;
class BodyDiaper;
class InteractData;
class QuestStepConfig;

class BabyDiaperChangeController : public engine::Behaviour {
public:
    // The dirty diaper appears out of sight until the pick animation takes it into the hand.
    static constexpr float kSpawnHeight = 100;
    static constexpr float kTakeOffDelay = 0.35f;

    engine::Ref<game::BodyDiaper> bodyDiaper;
    engine::Ref<engine::Collider> diaperCollider;
    engine::Ref<BasePickableItem> dirtyDiaperPrefab;
    engine::AssetRef<QuestStepConfig> takeOffDirtyDiaperStep;
    engine::AssetRef<QuestStepConfig> applyPowderStep;
    engine::AssetRef<QuestStepConfig> wearNewDiaperStep;
    engine::Slot<> onStartChangeDiaper;
    engine::Slot<> onCompleteChangeDiaper;
    engine::Ref<engine::Outline> diaperHighlight;

    DiaperChangeData& Data() { return _data; }
    game::BodyDiaper* BodyDiaper() const { return bodyDiaper.get(); }

    void StartDiaperQuest();
    // On the table in state TakeoffDirtyDiaper, with hands that can be freed: takes the diaper
    // off and answers true.
    bool CheckTakeOffDirtyDiaper(InteractData* interactData);
    // Refused unless the change waits for the take-off on the table.
    void TakeOffDirtyDiaper(InteractData* interactData);
    void ApplyPowder();
    // Only in state WearNewDiaper.
    void WearNewDiaper();
    bool CheckFocusDiaper() const;
    void HighlightDiaper(bool on);

    void Reflect(engine::Fields& f) override;

private:
    DiaperChangeData _data;
};

}  // namespace game
