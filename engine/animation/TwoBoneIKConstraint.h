// Keeps a limb (root, middle and tip joints) reaching a target, with weights. Solved after the
// animators each frame; the pose it starts from is the one the limb had before it was bent, so
// partial weights do not creep.
#pragma once

#include "engine/animation/AvatarIKGoal.h"
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

class TwoBoneIKConstraint : public Behaviour {
public:
    Ref<Transform> root;
    Ref<Transform> mid;
    Ref<Transform> tip;
    Ref<Transform> target;
    Ref<Transform> hint;  // optional: the middle joint bends toward it
    AvatarIKGoal goal = AvatarIKGoal::RightHand;

    float weight() const { return weight_; }
    void SetWeight(float w) { weight_ = Mathf::Clamp01(w); }
    float targetPositionWeight = 1;
    float targetRotationWeight = 1;

    // Reached this frame (weights above zero and a complete chain).
    bool isSolving() const { return solving_; }

    // One solve; the animation system calls it at FrameStage::Animation.
    void Solve();

    void Reflect(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RestorePose();

    float weight_ = 1;
    bool solving_ = false;
    bool hasPose_ = false;
    // The limb's local rotations before it was bent, and what was last written, to tell our own
    // result from a pose set by someone else since.
    Quaternion restRoot_, restMid_, restTip_;
    Quaternion wroteRoot_, wroteMid_, wroteTip_;
};

}  // namespace engine
