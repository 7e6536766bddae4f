// The base of a family member's activities: starting one cancels the one the member is in;
// finishing one clears what the member was doing. `Member` is a `FamilyMember<Action>`.
#pragma once

#include "engine/core/Ref.h"
#include "game/gameplay/interact/human/NPCBaseInteractController.h"

namespace game {

template <class Member, class Action>
class FamilyMemberController : public NPCBaseInteractController {
public:
    Member* member() const { return member_.get(); }
    // The action this activity records; None for one that records none.
    virtual Action ActionKind() const { return Action::None; }

    void Init() override { member_ = dynamic_cast<Member*>(npc.get()); }
    void OnStartAction() override { CancelCharacterActivity(); }
    void OnReachDestination() override {
        NPCBaseInteractController::OnReachDestination();
        RunInstant();
    }
    void OnDoneAction() override {
        NPCBaseInteractController::OnDoneAction();
        if (Member* m = member_.get()) m->ClearInteraction();
    }

protected:
    bool IsCurrentAction() override {
        Member* m = member_.get();
        return m && ActionKind() != Action::None && m->CurrentBehaviorAction() == ActionKind();
    }
    void RecordAction() override {
        if (Member* m = member_.get(); m && ActionKind() != Action::None)
            m->SetInteractAction(ActionKind());
    }
    void CancelCharacterActivity() override {
        if (Member* m = member_.get()) m->CheckCancelCurrentAction();
    }

private:
    engine::Ref<Member> member_;
};

}  // namespace game
