// Watching TV: the father sits on his seat for `watchTime` seconds; while a TV quest waits for
// the player to switch the TV on he keeps waiting, with the TV bubble.
#pragma once

#include "engine/core/Slot.h"
#include "game/gameplay/interact/human/BubbleType.h"
#include "game/gameplay/interact/human/father/FatherInteractController.h"

namespace game {

class FatherWatchTVController : public FatherInteractController {
public:
    float watchTime = 15;
    engine::Ref<engine::Transform> bubblePoint;
    engine::Slot<> onQuestComplete;

    FatherAction ActionKind() const override { return FatherAction::WatchTV; }
    NpcActionPoint* InteractPoint() override;
    void OnStartAction() override;
    void OnCancelAction() override;

    // Quest hooks.
    void OnQuestStart();
    void SetBubbleTV();
    void OnQuestComplete();
    bool IsWatching() const { return static_cast<bool>(_watchTVCrt); }

    void Reflect(engine::Fields& f) override;

protected:
    void PerformInstant() override;

private:
    engine::Routine Watching();
    void ClearBubble();

    engine::RoutineHandle _watchTVCrt;
    bool _waitTVOpen = false;
    BubbleType _bubbleType = BubbleType::None;
};

}  // namespace game
