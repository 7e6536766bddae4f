/*
 * Keeps a door's open state and wraps each motion with its sound, leaving the motion itself to the
 * derived class. Interact picks Open or Close from that state, and derived doors can use TurnPivot
 * to swing a pivot and update the obstacle at the end.
 */
#include "game/gameplay/interact/interact_items/door/BaseDoor.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/player/Player.h"
#include "game/utils/AudioAssistant.h"

namespace game {

void BaseDoor::Open(const engine::Vector3& openPos) {
    if (_isOpen) return;
    OpenInternal(openPos);
    // Changes as the motion starts, not when it ends, so using the door halfway through sends it
    // back.
    _isOpen = true;
    AudioAssistant::Shot(openSound);
}

void BaseDoor::Close() {
    if (!_isOpen) return;
    CloseInternal();
    _isOpen = false;
    AudioAssistant::Shot(closeSound);
}

void BaseDoor::SetObstacleCarving(bool carving) {
    if (hasObstacle && obstacle) obstacle->SetCarving(carving);
}

void BaseDoor::TurnPivot(engine::Transform* pivot, const engine::Vector3& localEuler,
                         bool opening) {
    if (!pivot) return;
    // Without this the old and new turns would both drive the pivot, and the old one's completion
    // could set the carving for the wrong state.
    engine::Tweens::KillTweensOf(pivot);
    engine::Ref<BaseDoor> self(this);
    engine::TransformTweens::LocalRotate(pivot, localEuler, kMotionTime)
        .OnCompleted([self, opening] {
            if (self) self->SetObstacleCarving(opening);
        });
}

void BaseDoor::Interact(InteractData* interactData) {
    if (_isOpen) {
        Close();
        return;
    }
    game::Player* player = interactData ? interactData->Player() : nullptr;
    Open(player ? player->transform()->position() : transform()->position());
}

bool BaseDoor::CanInteract(InteractData*) {
    // Refuses closing as well as opening. Open and Close don't ask, so direct calls still work in
    // a crowded doorway.
    return !_hasActiveTriggerers;
}

void BaseDoor::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void BaseDoor::Reflect(engine::Fields& f) {
    f("highlight", highlight)("hasObstacle", hasObstacle)("obstacle", obstacle)(
        "openSound", openSound)("closeSound", closeSound);
}

}  // namespace game
