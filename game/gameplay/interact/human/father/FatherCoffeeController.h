// Coffee: the father waits at the table with his phone and the coffee bubble until the player
// hands him a cup of coffee (60 s at most), then drinks it for 10 s.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Slot.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/human/father/FatherInteractController.h"

namespace game {

class FatherCoffeeController : public FatherInteractController {
public:
    static constexpr float kWaitSeconds = 60;
    static constexpr float kDrinkSeconds = 10;

    engine::Ref<engine::Transform> bubblePoint;
    engine::Ref<InteractSoundBase> thanksSound;
    // The cup in his hand while he drinks.
    engine::Ref<engine::GameObject> coffeeCup;
    engine::Ref<engine::GameObject> phone;
    engine::Slot<> onStartDrink;

    FatherAction ActionKind() const override { return FatherAction::Coffee; }
    NpcActionPoint* InteractPoint() override;
    void Init() override;
    void OnStartAction() override;
    void OnCancelAction() override;
    void OnDoneAction() override;

    // A cup of coffee was handed to him.
    void StartDrinkingCoffee();
    bool IsWaiting() const { return static_cast<bool>(_waitingCoffeeCrt); }
    bool IsDrinking() const { return static_cast<bool>(_drinkingCrt); }

    void Reflect(engine::Fields& f) override;

protected:
    void PerformInstant() override;

private:
    engine::Routine WaitingCoffee();
    engine::Routine Drinking();
    void HideProps();

    engine::RoutineHandle _waitingCoffeeCrt;
    engine::RoutineHandle _drinkingCrt;
};

}  // namespace game
