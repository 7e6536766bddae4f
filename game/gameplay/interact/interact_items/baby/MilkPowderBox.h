// The milk powder box: gives powder to a carried container that is ready for it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class MilkPowderBox : public engine::Behaviour,
                      public IMilkPowderContainer,
                      public IInteractableLoadableItem {
public:
    engine::Ref<engine::Outline> highlightEffect;
    engine::Ref<engine::Transform> loadParent;

    // IInteractable
    // A carried container without powder that can take it, while the box is not loading.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    // IMilkPowderContainer
    bool HasPowder() override { return _hasPowder; }
    void SetHasPowder(bool value) override { _hasPowder = value; }
    bool CanGetMilkPowder() override { return _canGetMilkPowder; }
    void SetCanGetMilkPowder(bool value) override { _canGetMilkPowder = value; }
    void GiveMilkPowder(IMilkPowderContainer* target) override;
    void GetMilkPowder(IMilkPowderContainer*) override {}

    // IInteractableLoadableItem
    void HandleStartLoad() override { _isLoading = true; }
    void HandleEndLoad() override { _isLoading = false; }
    engine::Transform* GetLoadParent() override { return loadParent.get(); }

    void Reflect(engine::Fields& f) override;

private:
    static IMilkPowderContainer* ReadyContainer(InteractData* interactData);

    bool _hasPowder = true;
    bool _canGetMilkPowder = false;
    bool _isLoading = false;
};

}  // namespace game
