/*
 * Swaps the player between walking and swimming when she touches a pool's surface or its exit.
 * _currentFluid marks her as being in the water, and two flags keep the transitions apart: an exit
 * is ignored during the short get-in time, and a surface is ignored until the glide out has ended.
 * Entering takes effect at once, while leaving finishes in EndGlide, which gives back control, HUD
 * and hand layers.
 */
#include "game/gameplay/player/movement/MovementSwitcher.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/misc/pool/PoolSurface.h"
#include "game/gameplay/misc/pool/WaterVolume.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/gameplay/player/PlayerModelController.h"
#include "game/gameplay/player/movement/PlayerMovement.h"
#include "game/gameplay/player/movement/PlayerRigidBodyMovement.h"
#include "game/ui/panels/PlayScreen.h"

namespace game {

namespace {

void SetHud(bool shown) {
    if (PlayScreen* screen = PlayScreen::Instance()) screen->SetActiveAlpha(shown);
}

}  // namespace

void MovementSwitcher::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* go = other.gameObject();
    // The surface is looked for first, so an object carrying both components counts as water.
    if (auto* surface = go->GetComponent<PoolSurface>()) {
        EnterWater(*surface, other.ClosestPoint(transform()->position()));
        return;
    }
    if (auto* exit = go->GetComponent<PoolExit>()) LeaveWater(*exit);
}

void MovementSwitcher::EnterWater(PoolSurface& surface, const engine::Vector3& splashPoint) {
    // The glide out may touch the surface again, which must not put her back into swimming.
    if (_isGettingOutOfPool) return;
    _isGettingInPool = true;
    _getInLeft = kGetInTime;
    _currentFluid = surface.Fluid();
    // Walking goes off before swimming comes on, so the two do not drive the same body together.
    // LeaveWater keeps the same order in reverse.
    if (playerMovement) playerMovement->SetEnabled(false);
    // Touching a surface while already swimming restarts the get-in time but leaves the swimming
    // capabilities as they are.
    if (rigidBodyMovement && !rigidBodyMovement->enabled()) {
        rigidBodyMovement->SetEnabled(true);
        // The dip is only the head's: she can swim and look from the first frame.
        rigidBodyMovement->SetAllMovementCapability(true);
    }
    if (modelController) modelController->SetLayerHandDefault();
    surface.Splash(splashPoint);
    if (playerAnimation) playerAnimation->ToggleSwimming(true);
}

void MovementSwitcher::LeaveWater(const PoolExit& exit) {
    // An exit touched from dry land has no fluid and is ignored. The fluid is cleared below at
    // once, so a second exit contact during the glide is ignored too.
    if (!_currentFluid || _isGettingInPool) return;
    _isGettingOutOfPool = true;
    _currentFluid = nullptr;
    if (rigidBodyMovement) rigidBodyMovement->SetEnabled(false);
    if (playerMovement) {
        playerMovement->SetEnabled(true);
        // Walking is enabled but cannot move, turn or jump yet, so input does not work against the
        // glide.
        playerMovement->SetMoveCapability(false);
        playerMovement->SetRotateCapability(false);
        playerMovement->SetJumpCapability(false);
    }
    SetHud(false);
    const engine::Vector3 from = transform()->position();
    const engine::Vector3& range = exit.MoveRange();
    // Onto the floor beside the pool, wherever the pool stands.
    const engine::Vector3 to(from.x + range.x, exit.FloorHeight(), from.z + range.z);
    engine::Ref<MovementSwitcher> self(this);
    // An earlier glide is stopped first, so two tweens do not move the transform together.
    _glide.Kill();
    _glide = engine::TransformTweens::Move(transform(), to, kGetOutTime).OnCompleted([self] {
        if (self) self->EndGlide();
    });
    if (playerAnimation) playerAnimation->ToggleSwimming(false);
}

void MovementSwitcher::EndGlide() {
    SetHud(true);
    if (playerMovement) {
        playerMovement->SetMoveCapability(true);
        playerMovement->SetRotateCapability(true);
        playerMovement->SetJumpCapability(true);
    }
    _isGettingOutOfPool = false;
    if (modelController) modelController->ResetLayerHandFPV();
    // Comes after the hands' layers are restored, so that the reset cannot undo the carried item's
    // layer.
    if (playerInteract) playerInteract->ForceUpdateLayerCarryingItem();
}

// Counts down the get-in time, whose one effect is that LeaveWater refuses to run.
void MovementSwitcher::Update() {
    if (!_isGettingInPool) return;
    _getInLeft -= engine::Time::deltaTime();
    if (_getInLeft <= 0) _isGettingInPool = false;
}

void MovementSwitcher::Reflect(engine::Fields& f) {
    f("playerMovement", playerMovement)("rigidBodyMovement", rigidBodyMovement);
    f("modelController", modelController)("playerInteract", playerInteract);
    f("playerAnimation", playerAnimation);
}

LUMORA_REGISTER_COMPONENT(MovementSwitcher);

}  // namespace game
