// Fixing her hair at the mirror, where the player may change her clothes: she gets up from her
// bed, walks to the mirror and stays there (her graph off, the mirror's interactable shown) until
// another activity starts; closing the wardrobe leaves her standing there.
#pragma once

#include "engine/core/Slot.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/human/sister/SisterInteractController.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

class SisterFixHairController : public SisterInteractController {
public:
    engine::AssetRef<QuestStepConfig> waitSisterToMirrorPointStep;
    engine::AssetRef<QuestStepConfig> getToSisterPlaceStep;
    engine::Slot<> onCompleteChangeClothes;
    // Cut out of the walking mesh while she stands at the mirror: the mirror is in the hall, and
    // everyone else's paths go round her there.
    engine::Ref<engine::NavMeshObstacle> standingObstacle;

    SisterAction ActionKind() const override { return SisterAction::FixHair; }
    NpcActionPoint* InteractPoint() override;
    void OnStartAction() override;
    void OnCancelAction() override;
    void OnDoneAction() override;

    // The mirror interactable's event: the dressing view and the wardrobe popup.
    void TriggerChangeClothes(InteractData* data);
    // The wardrobe closed: the player's view back; she stays at the mirror.
    void EndChangeClothes();

    void Reflect(engine::Fields& f) override;

protected:
    void PerformInstant() override;

private:
    engine::AssetRef<InteractData> _interactData;
};

}  // namespace game
