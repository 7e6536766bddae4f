// The baby powder: used on the baby in hand, it dusts the baby (which moves the diaper change on
// only when it waits for powder), then leaves the hand and goes home.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class QuestStepConfig;

class BabyPowder : public BasePickableItem {
public:
    float applyingDuration = 1;
    engine::Ref<AutoComeBackRoot> autoComeBackRoot;
    engine::AssetRef<QuestStepConfig> pickBabyPowder;
    engine::Ref<engine::ParticleSystem> dustFx;

    bool IsApplying() const { return _isApplying; }

    bool IsCanThrow() override { return true; }
    void Pick(engine::Transform* parent) override;
    void Unpick() override;
    engine::GameObject* Context() override { return gameObject(); }

    void OnHandInteract(ICanChangeDiaper* changeDiaperContext, InteractData* interactData);

    void Reflect(engine::Fields& f) override;

private:
    void StopApplying();
    engine::Routine Applying(ICanChangeDiaper* changeDiaperContext, InteractData* interactData);

    bool _isApplying = false;
    engine::RoutineHandle _applyCoroutine;
};

}  // namespace game
