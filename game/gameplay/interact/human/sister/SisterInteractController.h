// The base of the sister's activities: starting one cancels the one she is in; finishing one
// clears what she was doing.
#pragma once

#include "game/gameplay/interact/human/NPCBaseInteractController.h"
#include "game/gameplay/interact/human/sister/Sister.h"

namespace game {

class SisterInteractController : public NPCBaseInteractController {
public:
    Sister* sister() const { return sister_.get(); }
    // The action this activity records; None for one that records none.
    virtual SisterAction ActionKind() const { return SisterAction::None; }

    void Init() override;
    void OnStartAction() override;
    void OnReachDestination() override;
    void OnDoneAction() override;

protected:
    bool IsCurrentAction() override;
    void RecordAction() override;
    void CancelCharacterActivity() override;

private:
    engine::Ref<Sister> sister_;
};

}  // namespace game
