/*
 * Takes a character through one activity: a walk or direct placement, the subclass's
 * PerformInstant, then release. StartFromQuest and StartInPlaceOrWalk choose the route; a finished
 * walk calls the virtual OnReachDestination, which here just places the character, so a subclass
 * must go on to RunInstant itself. The walking_ flag decides whether an arrival callback still
 * counts. The character's graph goes off on the way in and comes back on in OnDoneAction.
 */
#include "game/gameplay/interact/human/NPCBaseInteractController.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/house/HouseManager.h"

namespace game {

void NPCBaseInteractController::Reflect(engine::Fields& f) {
    f("npc", npc)("needInteractable", needInteractable)("interactable", interactable);
}

void NPCBaseInteractController::Awake() {
    // Controllers stand beside their character, or under it.
    if (!npc) npc = GetComponentInParent<BaseNPC>();
    // Runs after npc is resolved because overrides read it: FamilyMemberController casts it to its
    // member type here.
    Init();
}

void NPCBaseInteractController::OnCancelAction() {
    walking_ = false;
    SetActiveInteractableCollider(false);
}

void NPCBaseInteractController::SetActiveInteractableCollider(bool active) {
    if (BasicInteractable* target = interactable.get()) target->gameObject()->SetActive(active);
}

void NPCBaseInteractController::GoToInteractPoint() {
    BaseNPC* character = npc.get();
    NpcActionPoint* point = InteractPoint();
    if (!character) return;
    if (!point) {
        GiveUpWithoutPoint();
        return;
    }
    if (CharacterAnimationBase* anim = character->NpcAnimation()) anim->EndActionInstant();
    character->DisableGraphBehavior();
    LMNavMeshAgent* agent = character->LMAgent();
    // Without an agent there is no walk to wait for, so arrival is handled at once.
    if (!agent) {
        OnReachDestination();
        return;
    }
    // An activity that left the character off the mesh (a seat, a bed) would keep its agent
    // from walking.
    character->ReturnToNavMesh();
    // Set before GoTo, so the callback would find it true even if arrival were reported during
    // that call.
    walking_ = true;
    // The walk may outlast this controller, so the callback holds a Ref and tests it instead of
    // capturing a bare pointer.
    engine::Ref<NPCBaseInteractController> self(this);
    agent->GoTo(point->transform()->position(), [self] {
        if (NPCBaseInteractController* controller = self.get()) {
            // A cancel during the walk clears the flag; without this test the cancelled activity
            // would still begin on arrival.
            if (!controller->walking_) return;
            controller->OnReachDestination();
        }
    });
}

void NPCBaseInteractController::StartInPlaceOrWalk() {
    if (IsCurrentAction()) {
        RunInstant();
        return;
    }
    GoToInteractPoint();
}

void NPCBaseInteractController::StartFromQuest() {
    // Comes before both branches because RunInstant cancels nothing itself, and the old activity
    // would otherwise keep running beside the new one.
    CancelCharacterActivity();
    if (CheckCanNotBeSeen()) {
        RunInstant();
        return;
    }
    OnStartAction();
}

void NPCBaseInteractController::RunInstant() {
    walking_ = false;
    BaseNPC* character = npc.get();
    NpcActionPoint* point = InteractPoint();
    if (!character) return;
    if (!point) {
        GiveUpWithoutPoint();
        return;
    }
    character->DisableGraphBehavior();
    engine::Transform* main = point->MainPoint();
    character->PlaceAt(main->position(), main->rotation());
    PerformInstant();
    RecordAction();
}

void NPCBaseInteractController::OnReachDestination() {
    walking_ = false;
    BaseNPC* character = npc.get();
    NpcActionPoint* point = InteractPoint();
    if (!character || !point) return;
    engine::Transform* main = point->MainPoint();
    character->PlaceAt(main->position(), main->rotation());
}

void NPCBaseInteractController::OnDoneAction() {
    walking_ = false;
    SetActiveInteractableCollider(false);
    BaseNPC* character = npc.get();
    if (!character) return;
    // The agent is enabled and the character returned to the mesh before the graph restarts, so
    // the graph takes over a character that can walk.
    if (LMNavMeshAgent* agent = character->LMAgent()) agent->SetEnabled(true);
    character->ReturnToNavMesh();
    character->EnableGraphBehavior();
}

void NPCBaseInteractController::GiveUpWithoutPoint() {
    // An activity the house has no place for would leave the character standing with its graph
    // off for good.
    engine::Log::Warning("NPCBaseInteractController: no action point for '" + name() +
                         "'; back to wandering");
    // Being virtual, this also runs the subclass's clean-up; the family base clears the member's
    // recorded action there.
    OnDoneAction();
}

void NPCBaseInteractController::StopRoutineOf(engine::RoutineHandle& routine) {
    if (routine) StopRoutine(routine);
    // The handle must end up empty because its truth value serves as a running flag, as in
    // FamilyEatingController::IsEating.
    routine = {};
}

void NPCBaseInteractController::GetUpFromPoint() {
    BaseNPC* character = npc.get();
    NpcActionPoint* point = InteractPoint();
    if (!character || !point) return;
    if (CharacterAnimationBase* anim = character->NpcAnimation()) anim->EndActionInstant();
    // Uses the point's own transform, the spot GoToInteractPoint walks to, not the main point
    // where the activity is performed.
    character->PlaceAt(point->transform()->position(), point->GetExitActionRot());
}

void NPCBaseInteractController::ShowBubbleAt(engine::Transform* point, BubbleType type) {
    BaseNPC* character = npc.get();
    NpcBubbleController* bubble = character ? character->BubbleController() : nullptr;
    if (!bubble) return;
    if (type == BubbleType::None) {
        bubble->HideBubble();
        return;
    }
    // Without a point the bubble stays where it is and still shows the icon.
    if (point) bubble->transform()->SetPosition(point->position());
    bubble->ShowBubble(type);
}

void NPCBaseInteractController::HideBubble() {
    BaseNPC* character = npc.get();
    if (NpcBubbleController* bubble = character ? character->BubbleController() : nullptr)
        bubble->HideBubble();
}

// Either one on screen gives false: with the character out of sight but the point in view, a quest
// start takes the usual route. A missing character or point drops its own test, and with no house
// manager the answer is true.
bool NPCBaseInteractController::CheckCanNotBeSeen() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    BaseNPC* character = npc.get();
    NpcActionPoint* point = InteractPoint();
    if (house && character && house->IsOnScreen(character->transform()->position())) return false;
    if (house && point && house->IsOnScreen(point->MainPoint()->position())) return false;
    return true;
}

}  // namespace game
