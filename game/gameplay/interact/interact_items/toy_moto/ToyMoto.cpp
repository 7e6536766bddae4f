/*
 * Carries the player on the toy by making the toy follow her, not the other way round. Interact
 * stores her components and sends her to the seat; her arrival calls StartRide, which sets
 * _isRiding and so switches on the following in LateUpdate. EndRide, reached through the eject
 * action or a direct call, reverses what Interact and StartRide switched. _lastPosition links one
 * frame to the next, giving the speed that decides whether the engine sounds.
 */
#include "game/gameplay/interact/interact_items/toy_moto/ToyMoto.h"

#include "engine/base/Log.h"
#include "engine/base/QuaternionMath.h"
#include "engine/base/VectorMath.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputActionReference.h"
#include "engine/physics/Collider.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/gameplay/player/movement/PlayerMovement.h"

namespace game {

namespace {

constexpr float kMoveTime = 0.35f;

void RaiseRideOn(bool on) {
    if (EventGlobalManager::HasInstance()) EventGlobalManager::Instance()->OnRideOn.Invoke(on);
}

}  // namespace

// Going 0.1 m in 0.02 s gives 5 metres a second.
float ToyMoto::Speed(const engine::Vector3& from, const engine::Vector3& to, float deltaTime) {
    if (deltaTime <= 0) return 0;
    return engine::VectorMath::Distance(from, to) / deltaTime;
}

// ---- Eject ----

engine::InputAction* ToyMoto::EjectAction() const {
    return ejectInput ? ejectInput->action() : nullptr;
}

void ToyMoto::OnEnable() {
    if (engine::InputAction* eject = EjectAction()) {
        // The action is a shared asset: it stays enabled for every toy.
        eject->Enable();
        eject->performed.Add(this, &ToyMoto::OnEject);
    }
}

void ToyMoto::OnDisable() {
    // Pairs with the Add in OnEnable, so a disabled toy no longer hears the eject action and a
    // re-enabled one is not called twice.
    if (engine::InputAction* eject = EjectAction())
        eject->performed.Remove(this, &ToyMoto::OnEject);
}

void ToyMoto::OnEject(const engine::InputAction::CallbackContext&) {
    EndRide();
}

// ---- Use ----

bool ToyMoto::CanInteract(InteractData* interactData) {
    // Without interaction data nothing counts as carried, so the use is allowed.
    return !interactData || !interactData->CarryingItem();
}

void ToyMoto::Interact(InteractData* interactData) {
    if (_isRiding) return;
    game::Player* player = InteractData::PlayerOrScenePlayer(interactData);
    PlayerMovement* movement = player ? player->Movement() : nullptr;
    if (!movement || !seatPoint) {
        engine::Log::Warning("ToyMoto: no player or seat to ride");
        return;
    }
    _movement = movement;
    _interact = player->Interact();
    _animation = player->Animation();
    if (mainCollider) mainCollider->SetEnabled(false);
    if (_interact) _interact->SetCanInteract(false);
    // The walk takes time, and the toy may be destroyed before she arrives; the ride then does not
    // start.
    engine::Ref<ToyMoto> self(this);
    movement->GetToLocation(
        seatPoint.get(),
        [self] {
            if (self) self->StartRide();
        },
        kMoveTime);
}

void ToyMoto::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

// ---- Riding ----

void ToyMoto::StartRide() {
    _isRiding = true;
    if (PlayerMovement* movement = _movement.get()) {
        movement->ChangeCamLocation(VCamLocation::ToyMotoSeat, kMoveTime);
        movement->ToggleResetCamWhenMove(false);
    }
    if (_animation) _animation->TriggerRide();
    // The first speed is measured from here; a value left from an earlier ride could read as a
    // jump and start the engine sound.
    _lastPosition = transform()->position();
    RaiseRideOn(true);
}

void ToyMoto::LateUpdate() {
    PlayerMovement* movement = _movement.get();
    if (!_isRiding || !movement) return;
    engine::Transform* self = transform();
    // The offset runs from the seat to the toy, so adding it to her position puts the seat where
    // she is: with the toy at height 0, the seat at 0.5 and her at 0.5, the offset is -0.5 and the
    // toy stays at 0. It is worked out anew each frame because the turn below also swings the seat
    // around the toy. Without a seat it is zero.
    const engine::Vector3 seatOffset =
        self->position() - (seatPoint ? seatPoint->position() : self->position());
    self->SetPosition(movement->transform()->position() + seatOffset);
    if (engine::Transform* forward = movement->ForwardPoint()) {
        // Dropping the vertical part keeps the toy upright when she looks up or down.
        const engine::Vector3 facing =
            engine::VectorMath::ProjectOnPlane(forward->forward(), engine::VectorMath::up);
        // Looking straight up or down leaves almost no horizontal direction to face, so the toy
        // keeps its last rotation.
        if (engine::VectorMath::Magnitude(facing) > 1e-5f)
            self->SetRotation(engine::QuaternionMath::LookRotation(facing));
    }
    const float speed = Speed(_lastPosition, self->position(), engine::Time::deltaTime());
    if (InteractSoundBase* sound = movingSound.get()) {
        if (speed >= soundSpeedThreshold) {
            // Started only when silent, so the sound is not restarted each frame. With the default
            // threshold of 0.5, 0.02 m in 0.02 s is 1 metre a second and plays, while 0.004 m is
            // 0.2 and stops it.
            if (!sound->IsPlaying()) sound->Play();
        } else if (sound->IsPlaying()) {
            sound->Stop();
        }
    }
    _lastPosition = self->position();
}

void ToyMoto::EndRide() {
    // Another toy's ride, or none: the shared eject action reaches every toy.
    if (!_isRiding) return;
    // Cleared before the calls below, so an EndRide made again from an OnRideOn listener returns
    // at once.
    _isRiding = false;
    if (PlayerMovement* movement = _movement.get()) {
        movement->ChangeCamLocation(VCamLocation::Default, kMoveTime);
        movement->ToggleResetCamWhenMove(true);
    }
    if (mainCollider) mainCollider->SetEnabled(true);
    if (_interact) _interact->SetCanInteract(true);
    if (_animation) _animation->ReleaseRide();
    if (movingSound) movingSound->Stop();
    RaiseRideOn(false);
}

void ToyMoto::Reflect(engine::Fields& f) {
    f("seatPoint", seatPoint)("mainCollider", mainCollider)("ejectInput", ejectInput)(
        "movingSound", movingSound)("soundSpeedThreshold", soundSpeedThreshold)("highlight",
                                                                                highlight);
}

LUMORA_REGISTER_COMPONENT(ToyMoto);
LUMORA_REGISTER_OPERATION(ToyMoto, Interact);
LUMORA_REGISTER_OPERATION(ToyMoto, Highlight);
LUMORA_REGISTER_OPERATION(ToyMoto, EndRide);

}  // namespace game
