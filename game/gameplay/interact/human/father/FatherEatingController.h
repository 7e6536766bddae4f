// Breakfast: the father waits at the table with his phone (and the bubble of the dish a quest
// asks for) until the player serves him a dish, eats it for 30 s and gets up.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Slot.h"
#include "game/gameplay/interact/human/BubbleType.h"
#include "game/gameplay/interact/human/father/FatherInteractController.h"

namespace game {

class DishConfig;

class FatherEatingController : public FatherInteractController {
public:
    static constexpr float kEatingSeconds = 30;

    engine::Ref<engine::GameObject> fork;
    engine::Ref<engine::GameObject> phone;
    engine::Slot<> onStartEating;
    engine::Ref<engine::Transform> bubblePoint;

    FatherAction ActionKind() const override { return FatherAction::Eating; }
    NpcActionPoint* InteractPoint() override;
    void Init() override;
    void OnStartAction() override;
    void OnCancelAction() override;
    void OnDoneAction() override;

    // Quest hooks: the dish he asks for while he waits.
    void SetBubbleEgg();
    void SetBubbleSpaghetti();
    // The served dish goes on his plates and he eats it.
    void StartEating(DishConfig* dish);
    // A quest's breakfast without a dish: no plate, no start event.
    void StartEating();
    bool IsEating() const { return static_cast<bool>(_eatingCrt); }
    BubbleType RequestedBubble() const { return _bubbleType; }

    void Reflect(engine::Fields& f) override;

protected:
    void PerformInstant() override;

private:
    void BeginEating();
    engine::Routine Eating();

    engine::RoutineHandle _eatingCrt;
    BubbleType _bubbleType = BubbleType::None;
};

}  // namespace game
