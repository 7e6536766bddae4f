// The base of the father's activities: starting one cancels the one he is in; finishing one
// clears what he was doing.
#pragma once

#include "game/gameplay/interact/human/NPCBaseInteractController.h"
#include "game/gameplay/interact/human/father/Father.h"

namespace game {

class FatherInteractController : public NPCBaseInteractController {
public:
    Father* father() const { return father_.get(); }
    // The action this activity records; None for one that records none.
    virtual FatherAction ActionKind() const { return FatherAction::None; }

    void Init() override;
    void OnStartAction() override;
    void OnReachDestination() override;
    void OnDoneAction() override;

protected:
    bool IsCurrentAction() override;
    void RecordAction() override;
    void CancelCharacterActivity() override;

private:
    engine::Ref<Father> father_;
};

}  // namespace game
