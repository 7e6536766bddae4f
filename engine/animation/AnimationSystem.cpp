#include "engine/animation/AnimationSystem.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

AnimationSystem& AnimationSystem::Of(World& world) {
    return world.GetSystem<AnimationSystem>();
}

void AnimationSystem::OnStage(FrameStage stage, World& world) {
    if (stage != FrameStage::Animation) return;
    const TimeState& t = world.time();

    // Animators first, all of them, then their events: a receiver that changes another
    // animator's parameters sees it take effect next frame, whatever the order of objects.
    struct Pending {
        Ref<Animator> animator;
        std::vector<FiredAnimationEvent> events;
    };
    std::vector<Pending> pending;
    animatorWalk_.assign(animators_.begin(), animators_.end());
    for (const Ref<Animator>& a : animatorWalk_) {
        if (!a || !a->isActiveAndEnabled()) continue;
        std::vector<FiredAnimationEvent> fired;
        a->Advance(
            a->updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime,
            fired);
        if (!fired.empty()) pending.push_back({a, std::move(fired)});
    }
    animatorWalk_.clear();
    for (const Pending& p : pending)
        for (const FiredAnimationEvent& e : p.events) {
            if (!p.animator || !p.animator->isActiveAndEnabled()) break;
            SendAnimationEvent(*p.animator->gameObject(), *e.event);
        }

    playerWalk_.assign(players_.begin(), players_.end());
    for (const Ref<ClipPlayer>& p : playerWalk_)
        if (p && p->isActiveAndEnabled())
            p->Advance(p->updateMode == ClipPlayerUpdateMode::UnscaledTime ? t.unscaledDeltaTime
                                                                           : t.deltaTime);
    playerWalk_.clear();

    // Joints are posed once every clip has moved, and before IK bends limbs from that pose.
    animatorWalk_.assign(animators_.begin(), animators_.end());
    for (const Ref<Animator>& a : animatorWalk_)
        if (a && a->isActiveAndEnabled()) a->ApplyPose();
    animatorWalk_.clear();

    constraintWalk_.assign(constraints_.begin(), constraints_.end());
    for (const Ref<TwoBoneIKConstraint>& c : constraintWalk_)
        if (c && c->isActiveAndEnabled()) c->Solve();
    constraintWalk_.clear();
}

}  // namespace engine
