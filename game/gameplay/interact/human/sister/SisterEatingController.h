// Breakfast: the sister waits at the table with her phone (and the bubble of the dish a quest
// asks for) until the player serves her a dish, eats it for 30 s and gets up.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Slot.h"
#include "game/gameplay/interact/human/BubbleType.h"
#include "game/gameplay/interact/human/sister/SisterInteractController.h"

namespace game {

class DishConfig;

class SisterEatingController : public SisterInteractController {
public:
    static constexpr float kEatingSeconds = 30;

    engine::Ref<engine::GameObject> fork;
    engine::Ref<engine::GameObject> phone;
    engine::Slot<> onStartEating;
    engine::Ref<engine::Transform> bubblePoint;

    SisterAction ActionKind() const override { return SisterAction::Breakfast; }
    NpcActionPoint* InteractPoint() override;
    void Init() override;
    void OnStartAction() override;
    void OnCancelAction() override;
    void OnDoneAction() override;

    // Quest hooks: the dish she asks for while she waits.
    void SetBubbleEgg();
    void SetBubbleSpaghetti();
    // The served dish goes on her plates and she eats it.
    void StartEating(DishConfig* dish);
    // A quest's breakfast without a dish: no plate (the start event is raised).
    void StartEating();
    bool IsEating() const { return static_cast<bool>(_eatCrt); }
    BubbleType RequestedBubble() const { return _bubbleType; }

    void Reflect(engine::Fields& f) override;

protected:
    void PerformInstant() override;

private:
    void BeginEating();
    engine::Routine Eating();

    engine::RoutineHandle _eatCrt;
    BubbleType _bubbleType = BubbleType::None;
};

}  // namespace game
