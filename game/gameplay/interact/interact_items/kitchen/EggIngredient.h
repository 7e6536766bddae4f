// The egg: a second pick step, and it bursts into a stain when thrown against the floor or a wall.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/interact_items/kitchen/BasicCookingIngredient.h"

namespace game {

class EggIngredient : public BasicCookingIngredient, public IMicrowaveCookable {
public:
    engine::AssetRef<QuestStepConfig> secondPickStep;
    engine::Ref<engine::GameObject> eggStain;
    engine::Ref<game::AutoComeBackRoot> comeBackRoot;
    engine::Ref<InteractSoundBase> breakSound;

    bool CanCrumble() const { return _canCrumble; }

    engine::Event<>* PickedEvent() override { return BasePickableItem::PickedEvent(); }
    void Pick(engine::Transform* parent) override;
    void Unpick() override;
    void Throw(engine::Transform* forwardTrans) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Reflect(engine::Fields& f) override;

private:
    bool _canCrumble = false;
};

}  // namespace game
