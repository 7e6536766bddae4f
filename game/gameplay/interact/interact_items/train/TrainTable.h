// The table the toy train runs on: using it starts or stops the train.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace engine {
class Collider;
}

namespace game {

class TrainEngine;

class TrainTable : public engine::Behaviour, public IInteractable {
public:
    engine::Ref<engine::Outline> highlight;
    engine::Ref<TrainEngine> trainEngine;
    engine::Ref<engine::Collider> interactableCollider;

    bool CanInteract(InteractData*) override { return true; }
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
