// The kitchen sink: washes a carried washable that is not clean (the milk bottle), or the
// player's own hands when they are empty. The player stands at the sink while it runs.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/player/movement/VCamLocation.h"

namespace engine {
class GameObject;
}

namespace game {

class WashingFaucet : public engine::Behaviour, public IWashWaterContainer, public IInteractable {
public:
    static constexpr float kMoveTime = 0.35f;

    VCamLocation vCamLocation = VCamLocation::WashingFaucetKitchen;
    engine::Ref<engine::Outline> highlight;
    engine::Ref<engine::Transform> standPoint;
    engine::Ref<engine::GameObject> waterFlow;
    engine::Ref<InteractSoundBase> waterSound;

    // IWashWaterContainer
    bool IsWashing() override { return _isWashing; }
    void SetIsWashing(bool value) override { _isWashing = value; }
    void Wash(IWashable* washableItem, InteractData* interactData) override;

    // IInteractable
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;

private:
    void Complete(InteractData* interactData);

    InteractData* _interactData = nullptr;  // assets live as long as the world
    bool _isWashing = false;
};

}  // namespace game
