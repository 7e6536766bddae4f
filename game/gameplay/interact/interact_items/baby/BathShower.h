// The bathtub's shower: tapped on and off; while on, it rinses the soap off a baby in the tub at
// `showerSpeed` soap a second of game time.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/InteractSoundBase.h"

namespace engine {
class GameObject;
}

namespace game {

class Bathtub;
class QuestStepConfig;

class BathShower : public engine::Behaviour, public IInteractable, public IToggleable {
public:
    engine::Ref<engine::GameObject> showeringEffect;
    engine::Ref<engine::Outline> highlight;
    engine::Ref<Bathtub> bathTub;
    // Soap rinsed off in a second: a fully soaped baby is clean in under 3 s.
    float showerSpeed = 36;
    engine::Ref<InteractSoundBase> showerSound;
    engine::AssetRef<QuestStepConfig> turnOnShower;

    // IToggleable
    bool IsActive() override { return _isActive; }
    void SetIsActive(bool value) override { _isActive = value; }
    void Toggle() override;
    void TurnOn();
    void TurnOff();

    // IInteractable
    void Interact(InteractData*) override { Toggle(); }
    bool CanInteract(InteractData*) override { return true; }
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    bool _isActive = false;
};

}  // namespace game
