// A character that walks the house on its own under an authored behaviour graph: the graph
// wanders it between points and, from time to time, hands control to the character, which
// starts one of its activities. While an activity runs the graph and the navigation agent are
// off; when the activity is done both come back and the graph starts from its first node.
#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/gameplay/animation/CharacterAnimationBase.h"
#include "game/gameplay/interact/human/CharacterSkinController.h"
#include "game/gameplay/interact/human/NpcBubbleController.h"
#include "game/utils/LMNavMeshAgent.h"

namespace game {

class BaseNPC : public engine::Behaviour {
public:
    // The blackboard variable of the graph that holds the wandering point set.
    static constexpr const char* WanderingPointsName = "Wandering Points";
    // How far a character left off the navigation mesh looks for it to stand on again.
    static constexpr float kNavMeshSearchDistance = 4.0f;

    // Each empty one takes the component of its type on this object.
    engine::Ref<engine::Animator> animator;
    // The character's outfit.
    engine::Ref<CharacterSkinController> skinController;
    engine::Ref<engine::BehaviorGraphAgent> behaviorAgent;

    LMNavMeshAgent* LMAgent() const { return lmAgent_.get(); }
    NpcBubbleController* BubbleController() const { return bubbleController_.get(); }

    virtual CharacterAnimationBase* NpcAnimation() = 0;
    virtual void DoRandomActivity() {}
    // Dresses the character in its saved outfit.
    virtual void Init();
    // True when a uniformly random integer in [0, 100) is greater than 30: keep wandering.
    virtual bool SetWanderingBehavior();
    virtual void ChooseActivity();
    // What it is doing now, by name ("None" while it wanders).
    virtual std::string CurrentActivityName() const { return "None"; }

    void DisableGraphBehavior();
    // The graph on again, from its first node.
    void EnableGraphBehavior();
    void ForceStopMovingAnim();
    // Stands the character on the nearest point of the navigation mesh (within
    // kNavMeshSearchDistance) when it was placed off it, so its agent can walk again. False when
    // no mesh is near.
    bool ReturnToNavMesh();
    // Puts the character at a place without walking (the agent is off while it is there).
    void PlaceAt(const engine::Vector3& position, const engine::Quaternion& rotation);

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    void HandleStartMoving();
    void HandleReachDestination();
    void SetMoving(bool moving);

    engine::Ref<LMNavMeshAgent> lmAgent_;
    engine::Ref<NpcBubbleController> bubbleController_;
    bool subscribed_ = false;
};

}  // namespace game
