// The baby's swing: a place for the baby that, tapped without the baby in hand, is pushed away
// from the player.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "game/gameplay/interact/interact_items/baby/BabyPlace.h"

namespace game {

class SwingChair : public BabyPlace {
public:
    engine::Ref<engine::Transform> chair;
    engine::Ref<engine::Transform> rotate;
    float forwardRotX = 20;
    float backwardRotX = -20;
    // Degrees a second.
    float rotateSpeed = 10;
    engine::Slot<engine::Vector3> onPush;

    // The push direction for a player standing at `from`: the chair's forward, or its reverse
    // when the player stands in front of it.
    engine::Vector3 PushDirection(const engine::Vector3& from) const;

    void Interact(InteractData* interactData) override;
    bool CheckInteractable(InteractData* interactData) override;

    void RotateMoveForward();
    void RotateMoveBackward();
    void RotateMoveCenter();

    void Reflect(engine::Fields& f) override;

private:
    void TurnTo(float angleX, bool thenBack, bool thenForward);
};

}  // namespace game
