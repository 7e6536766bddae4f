// The fridge's body: a delivered food package carried to it stores itself there.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

class Fridge : public engine::Behaviour, public IInteractable {
public:
    engine::Ref<engine::Outline> highlightEffect;
    engine::AssetRef<QuestStepConfig> storageFoodStep;

    // IInteractable: only a carried food package.
    bool CanInteract(InteractData* interactData) override;
    // The package stores itself, then the step is done.
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
