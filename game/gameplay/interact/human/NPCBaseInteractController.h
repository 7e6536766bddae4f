// One activity of a character, placed beside it: walks the character to its action point,
// stands it on the point, runs the activity and hands the character back to its graph.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/gameplay/interact/human/BaseNPC.h"
#include "game/gameplay/interact/human/BasicInteractable.h"
#include "game/gameplay/interact/human/NpcActionPoint.h"

namespace game {

class NPCBaseInteractController : public engine::Behaviour {
public:
    engine::Ref<BaseNPC> npc;
    bool needInteractable = false;
    // Takes the player's hand-in for this activity; optional.
    engine::Ref<BasicInteractable> interactable;

    // Once, when the controller is created.
    virtual void Init() {}
    virtual void OnStartAction() {}
    virtual void OnCancelAction();
    virtual NpcActionPoint* InteractPoint() = 0;
    // The character has walked to the point: it is stood on the main point.
    virtual void OnReachDestination();
    // Back to the graph, which starts from its first node.
    virtual void OnDoneAction();

    // Ends the action clip, stops the graph and walks to the action point.
    void GoToInteractPoint();
    // The activity start rule, once the running activity is cancelled: the activity runs in
    // place at once when the character's recorded action is already this one (left over after a
    // cancel), otherwise the character walks to the point and runs it on arrival.
    void StartInPlaceOrWalk();
    // A quest starts the activity: cancel what the character does, then put it on the point at
    // once when neither it nor the point is on screen, otherwise start as usual.
    void StartFromQuest();
    // The "instant" variant: graph off, stood on the main point, the activity performed and
    // recorded.
    void RunInstant();
    void SetActiveInteractableCollider(bool active);
    // Neither the character nor the action point's main point is on the house camera's screen.
    bool CheckCanNotBeSeen();
    // Whether a walk this controller started is under way.
    bool IsWalkingToPoint() const { return walking_; }

    void Awake() override;
    void Reflect(engine::Fields& f) override;

protected:
    // Stops the routine when it runs and forgets it.
    void StopRoutineOf(engine::RoutineHandle& routine);
    // Places the character at the action point's own position, turned away from it (getting up
    // from a seat or a bed), with the action clip ended at once.
    void GetUpFromPoint();
    // Moves the character's bubble to `point` (when set) and shows the type's icon; None hides it.
    void ShowBubbleAt(engine::Transform* point, BubbleType type);
    void HideBubble();

    // The character's recorded action is this activity's.
    virtual bool IsCurrentAction() { return false; }
    // Records this activity as the character's action.
    virtual void RecordAction() {}
    // The activity itself, once the character stands on the point (clips, props, routines).
    virtual void PerformInstant() {}
    // Cancels whatever activity the character is in.
    virtual void CancelCharacterActivity() {}

private:
    void GiveUpWithoutPoint();

    bool walking_ = false;
};

}  // namespace game
