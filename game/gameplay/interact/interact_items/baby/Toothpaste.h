// A toothpaste tube by the bathtub: only decoration, it never answers the player.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class Toothpaste : public engine::Behaviour, public IInteractableLoadableItem {
public:
    engine::Ref<engine::Transform> loadParent;

    bool CanInteract(InteractData*) override { return false; }
    void Interact(InteractData*) override {}
    void Highlight(bool) override {}
    engine::GameObject* Context() override { return gameObject(); }
    void HandleStartLoad() override {}
    void HandleEndLoad() override {}
    engine::Transform* GetLoadParent() override { return loadParent.get(); }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
