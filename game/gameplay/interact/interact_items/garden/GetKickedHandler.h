// Marks a collider as part of something that can be kicked: the player's KickTrigger finds the
// kickable through it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/InteractInterface.h"

namespace game {

class GetKickedHandler : public engine::Behaviour {
public:
    // Authored; unset, the first kickable of its own object or its parents.
    IKickable* Kickable() const { return _kickable.get(); }
    void SetKickable(IKickable* kickable) { _kickable = kickable; }

    void Awake() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Ref<IKickable> _kickable;
};

}  // namespace game
