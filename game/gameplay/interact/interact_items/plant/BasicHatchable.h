// A product still on its plant. Pulled by an empty hand, it becomes a loose product in the hand
// and leaves the plant; the harvest machine can suck it straight off the plant too.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Outline.h"
#include "game/data/PlantType.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class BasicHatchable : public engine::Behaviour,
                       public IHatchable,
                       public IHarvestable,
                       public ISuckable {
public:
    PlantType plantType = PlantType::None;
    HarvestProductCarryType carryType = HarvestProductCarryType::RightHand;
    engine::Ref<engine::Transform> rootScale;
    engine::Ref<engine::Collider> harvestCollider;
    engine::Ref<engine::Outline> highlight;
    engine::Slot<> onInit;

    // IHatchable
    float SizeModifier() override { return _sizeModifier; }
    void SetSizeModifier(float value) override { _sizeModifier = value; }
    bool IsGettingHatched() override { return _isGettingHatched; }
    void SetIsGettingHatched(bool value) override { _isGettingHatched = value; }
    void InitHatchable(Callback onPick, Callback onHatch) override;
    void SetSize(float sizeModifier) override;
    void GetHatched() override;
    // IInteractable
    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }
    // IHarvestable
    void GetHarvested(std::function<void(int)> onEarn) override;
    // ISuckable
    bool IsGettingSucked() override { return _isGettingSucked; }
    void SetIsGettingSucked(bool value) override { _isGettingSucked = value; }
    void GetSucked() override;
    void CompleteGetSucked() override { _isGettingSucked = false; }

    void ToggleHarvestCollider(bool on);
    void Reflect(engine::Fields& f) override;

private:
    void Pulled();

    Callback _onHatch;
    Callback _onPick;
    float _sizeModifier = 1;
    bool _isGettingHatched = false;
    bool _isGettingSucked = false;
};

}  // namespace game
