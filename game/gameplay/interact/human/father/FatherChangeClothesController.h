// A change of clothes in the parents' bedroom: the father stands at the wardrobe at once (he
// never walks there) until the player dresses him in the wardrobe popup; closing it sends him
// back to wandering.
#pragma once

#include "engine/core/Slot.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/human/father/FatherInteractController.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

class FatherChangeClothesController : public FatherInteractController {
public:
    engine::AssetRef<QuestStepConfig> waitFatherToChangingPointStep;
    engine::AssetRef<QuestStepConfig> getToHusbandChangeClothesStep;
    engine::Slot<> onCompleteChangeClothes;

    FatherAction ActionKind() const override { return FatherAction::ChangeClothes; }
    NpcActionPoint* InteractPoint() override;
    void OnStartAction() override;

    // The change-clothes interactable's event: the dressing view and the wardrobe popup.
    void TriggerChangeClothes(InteractData* data);
    // The wardrobe closed: the player's view back, and he goes.
    void EndChangeClothes();

    void Reflect(engine::Fields& f) override;

protected:
    void PerformInstant() override;

private:
    engine::AssetRef<InteractData> _interactData;
};

}  // namespace game
