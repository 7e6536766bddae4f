// The fixed stove-top cooker: ingredients go in one at a time in a fixed order; the last one
// starts the cooking, and the player's empty-handed use then hands her the dish for the current
// eater.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Outline.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/kitchen/CookPoint.h"
#include "game/gameplay/interact/interact_items/kitchen/CookedDish.h"
#include "game/gameplay/interact/interact_items/kitchen/CookingSteps.h"

namespace game {

class Cooker : public engine::Behaviour, public IInteractable {
public:
    engine::Ref<engine::Outline> highlight;
    std::vector<CookingStep> cookingSteps;
    std::map<DishServeTarget, engine::Ref<CookedDish>> resultPrefabsMap;
    engine::Ref<engine::Transform> resultSpawn;
    CookerType type = CookerType::Pan;
    engine::Ref<game::CookPoint> cookPoint;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> progress;
    float processTime = 1.5f;
    engine::AssetRef<QuestStepConfig> doneCookingStep;

    int CurrentStep() const { return _currentStep; }
    bool DoneProgressing() const { return _doneProgressing; }
    bool IsCookingCompleted() const;
    CookedDish* CookResult() const { return _cookResult.get(); }
    DishServeTarget CurrentTarget() const { return _currentTarget; }

    // False when every step is filled or the next step wants another ingredient.
    bool AddIngredient(CookingIngredient* ingredient);
    void SetTargetToFather() { SetServingTarget(DishServeTarget::Father); }
    void SetTargetToSister() { SetServingTarget(DishServeTarget::Sister); }
    void SetServingTarget(DishServeTarget target) { _currentTarget = target; }
    void StartProgressing();

    // IInteractable
    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    void CompleteProgressing();

    int _currentStep = 0;
    bool _doneProgressing = false;
    engine::Ref<CookedDish> _cookResult;
    DishServeTarget _currentTarget = DishServeTarget::Table;
    CookingProgress _progress;
};

}  // namespace game
