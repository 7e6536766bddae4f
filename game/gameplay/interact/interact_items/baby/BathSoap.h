// The bath soap: used on the baby in hand, it soaps the baby fully, then leaves the hand and
// goes home.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class QuestStepConfig;

class BathSoap : public BasePickableItem {
public:
    static constexpr float kSoapAmount = 100;

    float soapingDuration = 1;
    engine::AssetRef<QuestStepConfig> pickBathSoapStep;
    engine::Ref<AutoComeBackRoot> autoComebackRoot;

    bool IsSoaping() const { return _isSoaping; }

    bool IsCanThrow() override { return true; }
    void Pick(engine::Transform* parent) override;
    void Unpick() override;
    engine::GameObject* Context() override { return gameObject(); }

    void OnHandInteract(ICanBath* canBathItem, InteractData* interactData);

    void Reflect(engine::Fields& f) override;

private:
    engine::Routine Soaping(ICanBath* canBathItem, InteractData* interactData);

    bool _isSoaping = false;
    engine::RoutineHandle _soapingCrt;
};

}  // namespace game
