/*
 * Links a character's behaviour graph, navigation agent and animator. Awake fills the empty
 * references and subscribes to the agent, whose start and arrival events then switch the IsMoving
 * animator flag through SetMoving. DisableGraphBehavior turns graph and agent off for an activity,
 * EnableGraphBehavior restarts the graph, and PlaceAt and ReturnToNavMesh move the character
 * without walking.
 */
#include "game/gameplay/interact/human/BaseNPC.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/AnimatorParam.h"

namespace game {

void BaseNPC::Reflect(engine::Fields& f) {
    f("animator", animator)("skinController", skinController)("LMAgent", lmAgent_)(
        "BubbleController", bubbleController_);
    f("behaviorAgent", behaviorAgent);
}

void BaseNPC::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!skinController) skinController = GetComponent<CharacterSkinController>();
    if (!behaviorAgent) behaviorAgent = GetComponent<engine::BehaviorGraphAgent>();
    if (!lmAgent_) lmAgent_ = GetComponent<LMNavMeshAgent>();
    if (!bubbleController_) bubbleController_ = GetComponentInChildren<NpcBubbleController>(true);
    if (LMNavMeshAgent* agent = lmAgent_.get()) {
        agent->onStartMoving.Add(this, &BaseNPC::HandleStartMoving);
        agent->onDestinationReach.Add(this, &BaseNPC::HandleReachDestination);
        // Lets OnDestroy skip the removal when Awake never ran or found no agent.
        subscribed_ = true;
    }
}

void BaseNPC::OnDestroy() {
    if (!subscribed_) return;
    if (LMNavMeshAgent* agent = lmAgent_.get()) {
        agent->onStartMoving.Remove(this, &BaseNPC::HandleStartMoving);
        agent->onDestinationReach.Remove(this, &BaseNPC::HandleReachDestination);
    }
}

void BaseNPC::HandleStartMoving() {
    SetMoving(true);
}

void BaseNPC::HandleReachDestination() {
    SetMoving(false);
}

void BaseNPC::SetMoving(bool moving) {
    if (engine::Animator* a = animator.get()) a->SetBool(AnimatorParam::IsMoving, moving);
}

void BaseNPC::Init() {
    if (CharacterSkinController* skin = skinController.get()) skin->Init();
}

bool BaseNPC::SetWanderingBehavior() {
    // The values 31 to 99 pass, 69 of 100, so wandering goes on about 69% of the time.
    return engine::Random::Range(0, 100) > 30;
}

void BaseNPC::ChooseActivity() {
    DisableGraphBehavior();
}

void BaseNPC::DisableGraphBehavior() {
    if (engine::BehaviorGraphAgent* graph = behaviorAgent.get()) graph->SetEnabled(false);
    if (LMNavMeshAgent* agent = lmAgent_.get()) agent->SetAgentEnable(false);
}

void BaseNPC::EnableGraphBehavior() {
    engine::BehaviorGraphAgent* graph = behaviorAgent.get();
    if (!graph) return;
    graph->SetEnabled(true);
    graph->Restart();
}

void BaseNPC::ForceStopMovingAnim() {
    if (CharacterAnimationBase* anim = NpcAnimation()) anim->EndActionInstant();
    SetMoving(false);
}

bool BaseNPC::ReturnToNavMesh() {
    engine::NavMeshHit hit;
    const engine::Vector3 here = transform()->position();
    // With the mesh 3 units away the character is moved; at 5, beyond the limit of 4, it stays put
    // and the result is false.
    if (!engine::NavMesh::SamplePosition(here, hit, kNavMeshSearchDistance)) return false;
    engine::NavMeshAgent* agent = lmAgent_ ? lmAgent_->Agent() : nullptr;
    // An agent standing live on the mesh is moved by Warp, so its own position moves too; in the
    // other cases the transform is set directly.
    if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh()) {
        agent->Warp(hit.position);
    } else {
        transform()->SetPosition(hit.position);
    }
    return true;
}

void BaseNPC::PlaceAt(const engine::Vector3& position, const engine::Quaternion& rotation) {
    // Switched off first, so the agent no longer steers the transform when the new pose is set.
    if (LMNavMeshAgent* agent = lmAgent_.get()) agent->SetAgentEnable(false);
    transform()->SetPositionAndRotation(position, rotation);
}

}  // namespace game
