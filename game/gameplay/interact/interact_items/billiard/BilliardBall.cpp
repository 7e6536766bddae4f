/*
 * Turns the player's position into a push and an aiming line, and turns pockets and drops into a
 * single fall report. Both the push and the line take their direction from AwayFromPlayer, so the
 * line shows where the push will go. A pocket shrinks the ball first and a drop below the table
 * counts at once, but both end in HandleFall, where IsFallen lets only the first one through.
 * ResetPosition clears that flag and puts the ball back in play.
 */
#include "game/gameplay/interact/interact_items/billiard/BilliardBall.h"

#include <glm/geometric.hpp>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/billiard/BilliardController.h"
#include "game/gameplay/interact/interact_items/billiard/BilliardHole.h"
#include "game/gameplay/misc/Sfx3D.h"
#include "game/gameplay/player/Player.h"

namespace game {

namespace {

// Shorter distances count as no direction, which keeps the division below away from zero.
constexpr float kMinDirection = 0.00001f;

// Height is dropped before normalising, so a tall player does not push the ball into the table.
// From (0, 1, 0) to (3, 0.5, 4) the difference becomes (3, 0, 4), its length 5 and the result
// (0.6, 0, 0.8).
engine::Vector3 LevelDirection(const engine::Vector3& from, const engine::Vector3& to) {
    engine::Vector3 d = to - from;
    d.y = 0;
    const float length = glm::length(d);
    return length > kMinDirection ? d / length : engine::Vector3(0, 0, 0);
}

}  // namespace

// ---- Use ----

bool BilliardBall::CanInteract(InteractData* interactData) {
    // Kept from the focus test on, so the aiming line knows its player before the first push.
    _interactData = interactData;
    return true;
}

void BilliardBall::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
    _isAiming = highlighted;
    if (aimingLine) aimingLine->SetEnabled(highlighted);
}

void BilliardBall::Interact(InteractData* interactData) {
    // A null record leaves the one from CanInteract in place; AwayFromPlayer reads it on the next
    // line.
    if (interactData) _interactData = interactData;
    if (rb) rb->AddForce(AwayFromPlayer() * Force, engine::ForceMode::Impulse);
    if (BilliardController::HasInstance()) BilliardController::Instance()->onBallPushed.Invoke();
}

engine::Vector3 BilliardBall::AwayFromPlayer() const {
    Player* player = _interactData ? _interactData->Player() : nullptr;
    if (!player && Player::HasInstance()) player = Player::Instance();
    if (!player) return {0, 0, 0};
    return LevelDirection(player->transform()->position(), transform()->position());
}

// ---- Rack ----

void BilliardBall::Init(std::function<void()> onFall) {
    _onFall = std::move(onFall);
    ResetPosition();
}

void BilliardBall::StopMotion() {
    if (!rb) return;
    rb->SetVelocity({0, 0, 0});
    rb->SetAngularVelocity({0, 0, 0});
}

void BilliardBall::ResetPosition() {
    gameObject()->SetActive(true);
    // Cleared before freezing too: a body made kinematic mid-roll must not carry the roll into
    // the next rack.
    StopMotion();
    if (rb) rb->SetIsKinematic(true);
    IsFallen = false;
    engine::Transform* t = transform();
    // A shrink or growth still running would otherwise work against the new growth on the same
    // transform.
    engine::Tweens::KillTweensOf(t);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::QuaternionMath::identity());
    t->SetLocalScale({0, 0, 0});
    engine::TransformTweens::Scale(t, 1.0f, kGrowTime)
        .OnCompleted([self = engine::Ref<BilliardBall>(this)] {
            // The ball may be gone by the time the growth ends, hence the reference instead of a
            // bare pointer.
            if (!self || !self->rb) return;
            self->rb->SetIsKinematic(false);
            self->StopMotion();
        });
}

// ---- Frames ----

void BilliardBall::Update() {
    if (_isAiming) UpdateAimingLine();
}

void BilliardBall::UpdateAimingLine() {
    if (!aimingLine) return;
    const engine::Vector3 direction = AwayFromPlayer();
    const engine::Vector3 centre = transform()->position();
    engine::RaycastHit hit;
    // The ray starts 0.06 from the centre, but the line is drawn from the centre itself.
    if (!engine::Physics::Raycast(centre + direction * kAimRayStart, direction, hit, kAimRayLength,
                                  engine::Physics::AllLayers))
        return;  // keeps its last points
    aimingLine->SetPositionCount(2);
    aimingLine->SetPosition(0, centre);
    aimingLine->SetPosition(1, hit.point);
}

void BilliardBall::FixedUpdate() {
    // Measured from the rack place, not the world: a local height of -0.6 is a fall, exactly -0.5
    // is not yet.
    if (!IsFallen && transform()->localPosition().y < kFallHeight) HandleFall();
}

// ---- Pockets and knocks ----

void BilliardBall::OnTriggerEnter(engine::Collider& other) {
    if (IsFallen || other.gameObject()->tag() != kHoleTag) return;
    auto* hole = other.GetComponent<BilliardHole>();
    if (!hole) return;
    if (IsCueBall)
        hole->Fail();
    else
        hole->Score();
    // The fall is reported when the shrink ends, 0.2 s after the hole has reacted. If the ball
    // sinks below the fall height sooner, FixedUpdate reports it and the later HandleFall does
    // nothing.
    engine::TransformTweens::Scale(transform(), 0.0f, kShrinkTime)
        .OnCompleted([self = engine::Ref<BilliardBall>(this)] {
            if (!self) return;
            // Hidden before HandleFall, because that call shows the cue ball again; the other way
            // round the cue ball would end up hidden on its rack place.
            self->gameObject()->SetActive(false);
            self->HandleFall();
        });
}

void BilliardBall::OnCollisionEnter(const engine::Collision& collision) {
    if (IsFallen) return;
    engine::GameObject* other = collision.gameObject();
    if (!other || other->tag() != kTag) return;
    // Only this ball's own speed counts, so one that is barely moving stays silent even when a
    // fast one hits it.
    if (!rb || glm::length(rb->velocity()) < MinHitSoundSpeed) return;
    if (BilliardController::HasInstance()) BilliardController::Instance()->TryPlayHitSound(this);
}

void BilliardBall::HandleFall() {
    if (IsFallen) return;
    // Set before the callback: the controller checks the flag on its balls there, and the last
    // coloured ball must already count as fallen.
    IsFallen = true;
    if (_onFall) _onFall();
    // The reset clears IsFallen again, so the cue ball can fall any number of times. A coloured
    // ball stays fallen until the controller racks it.
    if (IsCueBall) ResetPosition();
}

void BilliardBall::Reflect(engine::Fields& f) {
    f("rb", rb)("highlight", highlight)("aimingLine", aimingLine)("Sfx", Sfx)("IsCueBall",
                                                                              IsCueBall);
}

LUMORA_REGISTER_COMPONENT(BilliardBall);

}  // namespace game
