// The food in a pet bowl: a copy of a food template that rises in with its fill effect and sinks
// away when the bowl is emptied. It cannot be used on its own.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/misc/ModelEmergingFillHelper.h"

namespace game {

class PetSupply : public engine::Behaviour, public IContainable {
public:
    engine::Ref<ModelEmergingFillHelper> filler;

    // The fill effect, then onComplete (at once without an effect).
    void GetPutIn(Callback onComplete) override;
    // Instant: the effect cleared at once and onComplete not called; otherwise the effect sinks,
    // then onComplete (at once without an effect).
    void GetCleared(bool instant, Callback onComplete) override;

    void Interact(InteractData*) override {}
    bool CanInteract(InteractData*) override { return false; }
    void Highlight(bool) override {}
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
