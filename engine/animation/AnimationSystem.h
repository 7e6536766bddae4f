// The animation state of one world: animators, clip players and IK constraints that are enabled
// on active objects, updated at FrameStage::Animation in that order (events of a frame are sent
// after every animator has moved).
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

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

    void Add(Animator* a) { AddTo(animators_, a); }
    void Remove(Animator* a) { RemoveFrom(animators_, a); }
    void Add(ClipPlayer* p) { AddTo(players_, p); }
    void Remove(ClipPlayer* p) { RemoveFrom(players_, p); }
    void Add(TwoBoneIKConstraint* c) { AddTo(constraints_, c); }
    void Remove(TwoBoneIKConstraint* c) { RemoveFrom(constraints_, c); }

    // True the first time for this key: warnings that a frame loop would repeat are given once.
    bool FirstWarning(int objectId, const std::string& what) {
        return warned_.emplace(objectId, what).second;
    }

    void OnStage(FrameStage stage, World& world) override;

private:
    template <class T>
    static void AddTo(std::vector<T*>& list, T* item) {
        for (T* x : list)
            if (x == item) return;
        list.push_back(item);
    }
    template <class T>
    static void RemoveFrom(std::vector<T*>& list, T* item) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (*it == item) {
                list.erase(it);
                return;
            }
    }

    std::vector<Animator*> animators_;
    std::vector<ClipPlayer*> players_;
    std::vector<TwoBoneIKConstraint*> constraints_;
    std::set<std::pair<int, std::string>> warned_;
    std::vector<Ref<Animator>> animatorWalk_;
    std::vector<Ref<ClipPlayer>> playerWalk_;
    std::vector<Ref<TwoBoneIKConstraint>> constraintWalk_;
};

}  // namespace engine
