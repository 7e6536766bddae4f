// The milk bottle: washed at the sink, filled with warm water at the water faucet, given milk
// powder at the powder box, then used on the baby. Each stage needs the ones before it; an
// unfinished bottle offered to the baby is refused with a notice, and the player's view turns to
// where the missing stage is done.
//
// Washing and filling open and close the lid on the player's animation events; when an event
// does not come, the stage goes on at the end of its clip, so a missing event never holds the
// bottle.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class QuestStepConfig;

class MilkBottle : public BasePickableItem,
                   public IWashable,
                   public IMilkPowderContainer,
                   public IDrinkWaterContainer {
public:
    static constexpr float kLidTime = 0.1f;
    static inline const char* kNotReadyNotice = "Add milk to this bottle!";
    static constexpr float kNoticeTime = 2;

    engine::AssetRef<QuestStepConfig> pickMilkBottleStep;
    engine::AssetRef<QuestStepConfig> washBottleStep;
    engine::AssetRef<QuestStepConfig> pourMilkPowderStep;
    engine::AssetRef<QuestStepConfig> pourWarmWaterStep;
    engine::AssetRef<QuestStepConfig> giveToBabyStep;
    engine::Ref<AutoComeBackRoot> autoComebackRoot;
    engine::Ref<engine::Transform> lidContainer;
    engine::Ref<engine::Transform> lid;

    bool CanUseToDrink() const { return _hasPowder && _hasWater; }

    // IPickable
    bool IsCanThrow() override { return _isCanThrow; }
    void Pick(engine::Transform* parent) override;
    void Unpick() override;
    void Interact(InteractData* interactData) override;
    engine::GameObject* Context() override { return gameObject(); }

    // IWashable
    bool IsClean() override { return _isClean; }
    void SetIsClean(bool value) override { _isClean = value; }
    void GetWashed(Callback onCompleteWash) override;

    // IDrinkWaterContainer
    bool HasWater() override { return _hasWater; }
    void SetHasWater(bool value) override { _hasWater = value; }
    bool CanGetDrinkWater() override { return _isClean; }
    void SetCanGetDrinkWater(bool) override {}
    void GiveWater(IDrinkWaterContainer*) override {}
    // Refused before the wash.
    void GetWater(IDrinkWaterContainer* source, Callback onComplete) override;

    // IMilkPowderContainer
    bool HasPowder() override { return _hasPowder; }
    void SetHasPowder(bool value) override { _hasPowder = value; }
    bool CanGetMilkPowder() override { return _isClean && _hasWater; }
    void SetCanGetMilkPowder(bool) override {}
    void GiveMilkPowder(IMilkPowderContainer*) override {}
    // Refused before the water.
    void GetMilkPowder(IMilkPowderContainer* source) override;

    // The tap on the baby with the bottle in hand.
    void OnHandInteract(IMilkFeed* baby, InteractData* interactData);

    void Reflect(engine::Fields& f) override;

private:
    enum class Stage { Wash, Fill };
    engine::Routine Prepare(Stage stage, Callback onComplete);
    void OnOpenEvent() { _opened = true; }
    void OnCloseEvent();
    void FinishClose(Stage stage);
    void MoveLid(engine::Transform* target);
    bool ClipPlays(bool open) const;
    void LookAtMissingStage(InteractData* interactData);

    InteractData* _interactData = nullptr;  // assets live as long as the world
    bool _isCanThrow = true;
    bool _hasWater = false;
    bool _isClean = false;
    bool _hasPowder = false;
    bool _opened = false;
    bool _closed = false;
    bool _closeDone = false;
    Stage _stage = Stage::Wash;
    engine::RoutineHandle _prepareCrt;
};

}  // namespace game
