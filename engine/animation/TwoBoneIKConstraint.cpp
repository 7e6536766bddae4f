/*
 * Bends a three-joint limb toward a target each time Solve runs, and undoes the bend when it no
 * longer applies. Solve puts back the unbent pose, records it as the rest, passes world positions
 * and rotations to TwoBoneIK, and stores the local rotations that result. Those stored rotations
 * are how the next Solve, or RestorePose, recognises its own work. Enabling adds the constraint to
 * the world's AnimationSystem; disabling restores the limb and removes it.
 */
#include "engine/animation/TwoBoneIKConstraint.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/TwoBoneIK.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Exact equality is enough because the stored values were read back from the same joints; the
// slightest outside change makes a joint count as posed by someone else.
bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
}  // namespace

void TwoBoneIKConstraint::RestorePose() {
    if (!hasPose_ || !root || !mid || !tip) return;
    // Only a pose still as we left it goes back; one set by someone else since stays.
    if (Same(root->localRotation(), wroteRoot_)) root->SetLocalRotation(restRoot_);
    if (Same(mid->localRotation(), wroteMid_)) mid->SetLocalRotation(restMid_);
    if (Same(tip->localRotation(), wroteTip_)) tip->SetLocalRotation(restTip_);
    hasPose_ = false;
}

void TwoBoneIKConstraint::Solve() {
    solving_ = false;
    if (!root || !mid || !tip) return;
    if (!target || weight_ <= 0 || (targetPositionWeight <= 0 && targetRotationWeight <= 0)) {
        RestorePose();
        return;
    }
    // Start from the unbent pose when the joints still hold what we wrote last frame.
    if (hasPose_) {
        // Without this, a weight of 0.5 on a 40 degree bend would give 20 degrees, then 30 on the
        // next frame, closing in on the full bend. Each joint is checked separately, so one that
        // an animator has posed anew keeps its new rotation as the rest.
        if (Same(root->localRotation(), wroteRoot_)) root->SetLocalRotation(restRoot_);
        if (Same(mid->localRotation(), wroteMid_)) mid->SetLocalRotation(restMid_);
        if (Same(tip->localRotation(), wroteTip_)) tip->SetLocalRotation(restTip_);
    }
    restRoot_ = root->localRotation();
    restMid_ = mid->localRotation();
    restTip_ = tip->localRotation();

    const TwoBoneChain chain{root->position(), mid->position(), tip->position(),
                             root->rotation(), mid->rotation(), tip->rotation()};
    std::optional<Vector3> hintPos;
    if (hint) hintPos = hint->position();
    const TwoBoneSolution s =
        TwoBoneIK::Solve(chain, target->position(), target->rotation(),
                         weight_ * Mathf::Clamp01(targetPositionWeight),
                         weight_ * Mathf::Clamp01(targetRotationWeight), hintPos);
    // These are world rotations, so parents go first: turning the root afterwards would carry the
    // joints below it away from their solved rotations.
    root->SetRotation(s.rootRotation);
    mid->SetRotation(s.midRotation);
    tip->SetRotation(s.tipRotation);
    wroteRoot_ = root->localRotation();
    wroteMid_ = mid->localRotation();
    wroteTip_ = tip->localRotation();
    hasPose_ = true;
    solving_ = true;
}

void TwoBoneIKConstraint::Reflect(Fields& f) {
    f("root", root)("mid", mid)("tip", tip)("target", target)("hint", hint)("goal", goal);
    // Goes through SetWeight so that a loaded weight is clamped to 0..1 too.
    f.Property(
        "weight", [this] { return weight_; }, [this](float w) { SetWeight(w); });
    f("targetPositionWeight", targetPositionWeight)("targetRotationWeight", targetRotationWeight);
}

void TwoBoneIKConstraint::OnEnable() {
    if (World* w = gameObject()->world()) AnimationSystem::Of(*w).Add(this);
}

void TwoBoneIKConstraint::OnDisable() {
    RestorePose();
    solving_ = false;
    if (World* w = gameObject()->world())
        if (AnimationSystem* s = w->FindSystem<AnimationSystem>()) s->Remove(this);
}

void TwoBoneIKConstraint::OnDestroy() {
    if (World* w = gameObject()->world())
        if (AnimationSystem* s = w->FindSystem<AnimationSystem>()) s->Remove(this);
}

LUMORA_REGISTER_COMPONENT(TwoBoneIKConstraint);

}  // namespace engine
