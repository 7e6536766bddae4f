// The streaming corner: using it readies the livestream (LivestreamController::Prepare), opens
// the mother's wardrobe, whose closing starts the stream, and marks `getToLivestreamStep` done.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class LivestreamTrigger : public engine::Behaviour, public IInteractable {
public:
    engine::Ref<engine::Outline> highlight;
    engine::AssetRef<QuestStepConfig> getToLivestreamStep;

    // IInteractable: nothing carried.
    bool CanInteract(InteractData* interactData) override;
    // Ignored while a stream is under way or the wardrobe is up.
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
