// An owned pet: a walking character whose behaviour lives in its graph. A message of the
// pet-quest channel for its own kind is written into the graph's "Pet Type" and "Quest"
// variables and the graph starts over, so the pet answers the quest at once even while it
// wanders; messages for other kinds leave it alone.
#pragma once

#include <memory>

#include "engine/behavior/BehaviorEventChannel.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/behaviors/action/pet/PetGraphSeams.h"
#include "game/config/pet/PetQuestType.h"
#include "game/config/pet/PetType.h"
#include "game/gameplay/animation/PetAnimation.h"
#include "game/gameplay/interact/human/BaseNPC.h"

namespace game {

class StartPetQuestEvent;

class Pet : public BaseNPC, public IGraphPet {
public:
    static constexpr const char* kPetTypeVariable = "Pet Type";
    static constexpr const char* kQuestVariable = "Quest";

    PetType type = PetType::None;
    engine::AssetRef<StartPetQuestEvent> startPetQuestEvent;
    engine::Ref<PetAnimation> petAnimation;

    PetType Type() const override { return type; }
    CharacterAnimationBase* NpcAnimation() override { return petAnimation.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    void HandleStartPetQuest(PetType petType, PetQuestType questType);

    std::shared_ptr<engine::BehaviorEventHandler> _questHandler;
};

}  // namespace game
