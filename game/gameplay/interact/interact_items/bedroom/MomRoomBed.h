// The mother's bed: going to bed is a quest step done once; after it the bed's interactable
// object hides, so the bed can no longer be used, until the step starts again (a bed used before
// its quest began would otherwise never serve that quest).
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

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    void HandleStepStart();

    // The step listened to, in case the field changes while enabled.
    engine::AssetRef<QuestStepConfig> _listened;
};

}  // namespace game
