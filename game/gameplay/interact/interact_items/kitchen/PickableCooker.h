// A pot or pan the player cooks in by recipe: its first ingredient picks the dish, the rest
// follow the recipe's order, and once cooked the player carries it to whoever the dish is for.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"
#include "game/gameplay/interact/interact_items/BasePickableItem.h"
#include "game/gameplay/interact/interact_items/kitchen/CookPoint.h"
#include "game/gameplay/interact/interact_items/kitchen/CookingSteps.h"
#include "game/gameplay/interact/interact_items/kitchen/DishCookingRecipe.h"

namespace game {

class PickableCooker : public BasePickableItem, public IDishContainer {
public:
    CookerType type = CookerType::Pot;
    std::vector<DishRecipeEntry> dishCookingRecipes;
    engine::Ref<game::AutoComeBackRoot> autoComeBackRoot;
    engine::AssetRef<QuestStepConfig> pickCookerStep;
    engine::AssetRef<QuestStepConfig> serveDishStep;
    engine::Ref<game::CookPoint> cookPoint;
    game::CarryType carryType = game::CarryType::TwoHandHold;
    DishServeTarget target = DishServeTarget::Table;
    bool hasLid = false;
    engine::Ref<engine::GameObject> lid;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> progress;
    float processTime = 1.5f;

    int CurrentStep() const { return _currentStep; }
    // Null while idle.
    const DishCookingRecipe* CurrentRecipe() const;
    bool DoneProgressing() const { return _doneProgressing; }
    bool IsCookingCompleted() const;
    // Null without an entry for the dish.
    const DishCookingRecipe* FindRecipe(const DishConfig* dish) const;

    // The first ingredient picks the recipe of its dish; refused (and logged) without one or
    // when it is not the recipe's first.
    bool AddIngredient(CookingIngredient* ingredient);
    void StartProgressing();

    // IPickable
    game::CarryType CarryType() override { return carryType; }
    bool IsCanThrow() override { return true; }
    void Pick(engine::Transform* parent) override;
    void Unpick() override;

    // IInteractable
    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData* interactData) override;

    // IDishContainer
    bool CanServe() override;
    DishConfig* ServedDish() override { return _servedDish.get(); }
    void SetServedDish(DishConfig* value) override { _servedDish = value; }
    void OnServed(InteractData* interactData) override;
    DishServeTarget Target() override { return target; }

    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    int FindRecipeIndex(const DishConfig* dish) const;
    void CompleteProgressing();
    // Every step visual of every recipe hidden, no recipe, no dish.
    void ClearCooker();

    int _currentStep = 0;
    int _currentRecipe = -1;
    bool _doneProgressing = false;
    engine::AssetRef<DishConfig> _servedDish;
    CookingProgress _progress;
};

}  // namespace game
