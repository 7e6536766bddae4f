// The mother's bed: going to bed is a quest step done once; after it the bed's interactable
// object hides, so the bed can no longer be used.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class MomRoomBed : public engine::Behaviour, public IInteractable {
public:
    engine::Ref<engine::Outline> highlight;
    engine::AssetRef<QuestStepConfig> goToBedStep;
    // The object that carries the bed's interaction (its collider).
    engine::Ref<engine::GameObject> interactable;

    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData*) override { return true; }
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
