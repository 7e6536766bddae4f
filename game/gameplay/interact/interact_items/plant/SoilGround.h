// Plain soil: dug anywhere the crosshair meets it with a carried digging tool; its holes end by
// their own timer.
#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class DigHoleHelper;

class SoilGround : public engine::Behaviour, public IInteractable {
public:
    engine::Ref<DigHoleHelper> digHole;
    engine::Ref<engine::Outline> highlight;

    bool IsDigging() const { return _isDigging; }

    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;

private:
    bool _isDigging = false;
};

}  // namespace game
