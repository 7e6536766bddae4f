// The animation state of one world: animators, clip players and IK constraints that are enabled
// on active objects, updated at FrameStage::Animation in that order (events of a frame are sent
// after every animator has moved).
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/PointerList.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class Animator;
class ClipPlayer;
class TwoBoneIKConstraint;

class AnimationSystem : public System {
public:
    static AnimationSystem& Of(World& world);

    const std::vector<Animator*>& animators() const { return animators_; }
    const std::vector<ClipPlayer*>& clipPlayers() const { return players_; }
    const std::vector<TwoBoneIKConstraint*>& ikConstraints() const { return constraints_; }

    void Add(Animator* a) { AddOnce(animators_, a); }
    void Remove(Animator* a) { RemoveOnce(animators_, a); }
    void Add(ClipPlayer* p) { AddOnce(players_, p); }
    void Remove(ClipPlayer* p) { RemoveOnce(players_, p); }
    void Add(TwoBoneIKConstraint* c) { AddOnce(constraints_, c); }
    void Remove(TwoBoneIKConstraint* c) { RemoveOnce(constraints_, c); }

    // True the first time for this key: warnings that a frame loop would repeat are given once.
    bool FirstWarning(int objectId, const std::string& what) {
        return warned_.emplace(objectId, what).second;
    }

    static constexpr SystemSlot kSlot = SystemSlot::Animation;

    void OnStage(FrameStage stage, World& world) override;

private:
    std::vector<Animator*> animators_;
    std::vector<ClipPlayer*> players_;
    std::vector<TwoBoneIKConstraint*> constraints_;
    std::set<std::pair<int, std::string>> warned_;
    std::vector<Ref<Animator>> animatorWalk_;
    std::vector<Ref<ClipPlayer>> playerWalk_;
    std::vector<Ref<TwoBoneIKConstraint>> constraintWalk_;
};

}  // namespace engine
