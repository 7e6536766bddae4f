// The warm-water faucet: fills a carried drink-water container that is ready for water (the
// washed, empty milk bottle). The player stands at it while it runs.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/InteractSoundBase.h"

namespace engine {
class GameObject;
}

namespace game {

class WaterFaucet : public engine::Behaviour, public IDrinkWaterContainer, public IInteractable {
public:
    static constexpr float kMoveTime = 0.35f;

    engine::Ref<engine::Outline> highlight;
    engine::Ref<engine::Transform> standPoint;
    engine::Ref<engine::GameObject> waterFlow;
    engine::Ref<InteractSoundBase> sound;

    // IDrinkWaterContainer
    bool HasWater() override { return true; }
    void SetHasWater(bool) override {}
    bool CanGetDrinkWater() override { return _canGetDrinkWater; }
    void SetCanGetDrinkWater(bool value) override { _canGetDrinkWater = value; }
    void GiveWater(IDrinkWaterContainer* target) override;
    void GetWater(IDrinkWaterContainer*, Callback) override {}

    // IInteractable
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;

private:
    static IDrinkWaterContainer* ReadyContainer(InteractData* interactData);
    void Complete();

    InteractData* _interactData = nullptr;  // assets live as long as the world
    bool _canGetDrinkWater = false;
};

}  // namespace game
