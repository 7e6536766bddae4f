// The coffee cup: carried to the coffee machine, filled there, then drunk (or handed to the
// father, who empties it). Picking, filling and drinking are tutorial funnel steps.
//
// A drink ends in one of two ways: the drink clip's completion (the coffee is drunk), or an
// interruption before it (the drink action ends or is replaced by another, the cup leaves the
// hand, or the cup goes away). Either way the heads-up display comes back and the cup can be
// thrown again; an interrupted drink leaves the coffee in the cup.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/config/TypeSound.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"

namespace game {

class PlayerAnimation;
class PlayerInteract;
class QuestStepConfig;

class CoffeeCup : public BasePickableItem,
                  public ICoffeeContainer,
                  public IEatable,
                  public IMicrowaveCookable {
public:
    engine::AssetRef<QuestStepConfig> pickCoffeeCupStep;
    engine::AssetRef<QuestStepConfig> getCoffeeFromMachineStep;
    engine::AssetRef<QuestStepConfig> drinkCoffeeStep;
    // The visible coffee inside.
    engine::Ref<engine::GameObject> coffeeSurface;
    TypeSound drinkSound = TypeSound::Drink;

    game::AutoComeBackRoot* AutoComeBackRoot() const { return _autoComeBackRoot.get(); }
    void SetAutoComeBackRoot(game::AutoComeBackRoot* root) { _autoComeBackRoot = root; }
    bool IsDrinking() const { return _drinking; }

    // IPickable
    game::CarryType CarryType() override { return game::CarryType::RightHandTight; }
    bool IsCanThrow() override { return _isCanThrow; }
    // Marks the pick step, the machine step when it holds coffee, and the funnel's pick.
    void Pick(engine::Transform* parent) override;
    // Takes the pick step back; a drink still running is interrupted.
    void Unpick() override;
    // Shared by IPickable and IMicrowaveCookable.
    engine::Event<>* PickedEvent() override { return BasePickableItem::PickedEvent(); }

    // IInteractable: a filling cup cannot be taken.
    bool CanInteract(InteractData* interactData) override;
    engine::GameObject* Context() override { return gameObject(); }

    // ICoffeeContainer
    bool HasCoffee() override { return _hasCoffee; }
    void SetHasCoffee(bool value) override { _hasCoffee = value; }
    bool CanGetCoffee() override { return !_hasCoffee; }
    void SetCanGetCoffee(bool) override {}
    void GiveCoffee(ICoffeeContainer*) override {}
    // The hand's get-liquid pose; the cup fills when the player's done-getting-liquid event
    // comes.
    void GetCoffee(ICoffeeContainer* source, InteractData* interactData) override;
    bool IsGettingCoffee() override { return _isGettingCoffee; }
    void SetIsGettingCoffee(bool value) override { _isGettingCoffee = value; }

    // Nothing when it already holds coffee.
    void FillCoffee();
    void RemoveCoffeeInside();

    // IEatable
    bool CanEat() override { return _hasCoffee; }
    void Eat(InteractData* interactData, Callback onComplete = {}) override;
    game::EatType EatType() override { return game::EatType::Drink; }
    bool IsItemForEating() override { return true; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    void CompleteDrink();
    void InterruptDrink();
    // Stops listening for the drink's end and brings the display back.
    void EndDrink();
    void ShowSurface(bool show);
    bool DrinkClipPlays() const;

    engine::Ref<game::AutoComeBackRoot> _autoComeBackRoot;
    bool _isCanThrow = true;
    bool _hasCoffee = false;
    bool _isGettingCoffee = false;

    bool _drinking = false;
    Callback _onDrinkComplete;
    engine::Ref<PlayerInteract> _drinkInteract;
    engine::Ref<PlayerAnimation> _drinkAnimation;
};

}  // namespace game
