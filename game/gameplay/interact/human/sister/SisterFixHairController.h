// Fixing her hair at the mirror, where the player may change her clothes: she gets up from her
// bed, walks to the mirror and stays there (her graph off, the mirror's interactable shown) until
// another activity starts; closing the wardrobe leaves her standing there.
#pragma once

#include "engine/core/Slot.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/human/sister/SisterInteractController.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace engine {
class NavMeshObstacle;
}

namespace game {

class SisterFixHairController : public SisterInteractController {
public:
    engine::AssetRef<QuestStepConfig> waitSisterToMirrorPointStep;
    engine::AssetRef<QuestStepConfig> getToSisterPlaceStep;
    engine::Slot<> onCompleteChangeClothes;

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
    // The mirror's stand point is in the hall: while she stands there, its obstacle (if it has
    // one) cuts her place out of the walking mesh, so everyone else's paths go round her.
    engine::NavMeshObstacle* StandingObstacle();

protected:
    void PerformInstant() override;

private:
    engine::AssetRef<InteractData> _interactData;
};

}  // namespace game
