/*
 * Takes a pot or pan from its first ingredient to serving. AddIngredient chooses the recipe by the
 * first ingredient and steps through it; the last one starts the timer, which Update runs until
 * CompleteProgressing marks the dish done. After that Interact lets empty hands pick the cooker
 * up, CanServe allows serving, and OnServed clears the state for the next dish. The recipe is kept
 * as an index into dishCookingRecipes, -1 for none, and _currentStep counts the ingredients taken.
 */
#include "game/gameplay/interact/interact_items/kitchen/PickableCooker.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/kitchen/BasicCookingIngredient.h"

namespace game {
namespace {

std::string NameOf(const engine::Asset* asset) {
    return asset ? asset->name() : std::string("none");
}

}  // namespace

// The range check covers both -1 and an index past the end. The pointer leads into the list, so it
// holds only while the list is unchanged.
const DishCookingRecipe* PickableCooker::CurrentRecipe() const {
    if (_currentRecipe < 0 || _currentRecipe >= static_cast<int>(dishCookingRecipes.size()))
        return nullptr;
    return &dishCookingRecipes[_currentRecipe].recipe;
}

// With two entries for one dish the first wins. A null dish gives -1 rather than matching an entry
// whose dish is unset.
int PickableCooker::FindRecipeIndex(const DishConfig* dish) const {
    if (!dish) return -1;
    for (std::size_t i = 0; i < dishCookingRecipes.size(); ++i)
        if (dishCookingRecipes[i].dish.get() == dish) return static_cast<int>(i);
    return -1;
}

const DishCookingRecipe* PickableCooker::FindRecipe(const DishConfig* dish) const {
    const int index = FindRecipeIndex(dish);
    return index < 0 ? nullptr : &dishCookingRecipes[index].recipe;
}

// Both the steps and the timer must be over: with three steps, a count of 3 is not enough while
// the bar still runs.
bool PickableCooker::IsCookingCompleted() const {
    const DishCookingRecipe* recipe = CurrentRecipe();
    return recipe && _currentStep >= static_cast<int>(recipe->cookingSteps.size()) &&
           _doneProgressing;
}

bool PickableCooker::AddIngredient(CookingIngredient* ingredient) {
    if (!ingredient) return false;
    if (!CurrentRecipe()) {
        DishConfig* dish = ingredient->dish.get();
        const int index = FindRecipeIndex(dish);
        if (index < 0) {
            engine::Log::Error("can't find recipe for dish: " + NameOf(dish) +
                               " - ingredient: " + NameOf(ingredient));
            return false;
        }
        const std::vector<CookingStep>& first = dishCookingRecipes[index].recipe.cookingSteps;
        // Checked before anything is stored, so a wrong first ingredient leaves the cooker free
        // for another dish.
        if (first.empty() || first.front().ingredient.get() != ingredient) {
            engine::Log::Error("Wrong order of ingredient for dish: " + NameOf(dish));
            return false;
        }
        // From here on ingredients are tested only against this recipe's steps; their own dish is
        // no longer looked at.
        _currentRecipe = index;
        _servedDish = dish;
        if (hasLid && lid) lid->SetActive(false);
    }
    const std::vector<CookingStep>& steps = CurrentRecipe()->cookingSteps;
    // The step count is advanced by reference. With two steps the second ingredient raises it from
    // 1 to 2, and 2 >= 2 starts the timer; a refused one returns here and cannot restart it.
    if (!TakeIngredient(steps, _currentStep, ingredient, cookPoint.get())) return false;
    if (_currentStep >= static_cast<int>(steps.size())) StartProgressing();
    return true;
}

void PickableCooker::StartProgressing() {
    _progress.Start(progress.get(), slider.get());
}

void PickableCooker::Update() {
    // Tick is true for a single frame, so each finished run completes once.
    if (_progress.Tick(engine::Time::deltaTime(), processTime, progress.get(), slider.get()))
        CompleteProgressing();
}

void PickableCooker::CompleteProgressing() {
    _doneProgressing = true;
    if (cookPoint) cookPoint->EndFire();
    if (const DishCookingRecipe* recipe = CurrentRecipe()) MarkDone(recipe->doneCookingStep.get());
}

void PickableCooker::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    MarkDone(pickCookerStep.get());
}

void PickableCooker::Unpick() {
    BasePickableItem::Unpick();
    ResetStep(pickCookerStep.get());
}

bool PickableCooker::CanInteract(InteractData* interactData) {
    if (!interactData) return false;
    if (interactData->IsNotCarryingItem() && IsCookingCompleted()) return true;
    auto* ingredient = dynamic_cast<BasicCookingIngredient*>(interactData->CarryingItem());
    // Only the cooker type is compared, not the recipe order, so Interact can still refuse an
    // ingredient that passes here.
    return ingredient && ingredient->CookingIngredient() &&
           ingredient->CookingIngredient()->cookerType == type;
}

void PickableCooker::Interact(InteractData* interactData) {
    if (!interactData) return;
    auto* ingredient = dynamic_cast<BasicCookingIngredient*>(interactData->CarryingItem());
    // An ingredient leaves the hand only when it was accepted; a refused one stays carried.
    if (ingredient && AddIngredient(ingredient->CookingIngredient())) {
        if (game::AutoComeBackRoot* home = ingredient->AutoComeBackRoot()) home->ComeBackRoot();
        ingredient->Unpick();
        interactData->SetCarryingItem(nullptr, false);
        ingredient->PlayAddSound();
    }
    // The last ingredient empties the hands, but its timer has yet to run, so picking the cooker
    // up takes a later use.
    if (interactData->IsNotCarryingItem() && IsCookingCompleted())
        BasePickableItem::Interact(interactData);
}

bool PickableCooker::CanServe() {
    return _servedDish && IsCookingCompleted();
}

void PickableCooker::OnServed(InteractData* interactData) {
    MarkDone(serveDishStep.get());
    if (autoComeBackRoot) autoComeBackRoot->ComeBackRoot();
    // Unpick also resets the pick step, so the next carry can mark it again.
    Unpick();
    if (interactData) interactData->SetCarryingItem(nullptr, false);
    ClearCooker();
    if (hasLid && lid) lid->SetActive(true);
    // ClearCooker does not touch this flag. Left true, it would make the next dish count as cooked
    // as soon as its last ingredient went in.
    _doneProgressing = false;
}

// Hides the visuals of every recipe, not just the current one: step i shows at count i + 1, so 0
// matches none. Stopping the progress keeps a running timer from completing a dish that is gone.
void PickableCooker::ClearCooker() {
    for (const DishRecipeEntry& entry : dishCookingRecipes)
        ShowStepVisuals(entry.recipe.cookingSteps, 0);
    _currentStep = 0;
    _currentRecipe = -1;
    _servedDish = nullptr;
    _progress.Stop(progress.get());
}

// Content names the component by "type", so the cooker's kind is authored as "cookerType".
void PickableCooker::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("cookerType", type)("dishCookingRecipes", dishCookingRecipes)(
        "autoComeBackRoot", autoComeBackRoot)("pickCookerStep", pickCookerStep)(
        "serveDishStep", serveDishStep)("cookPoint", cookPoint)("carryType", carryType)(
        "target", target)("hasLid", hasLid)("lid", lid)("slider", slider)("progress", progress)(
        "processTime", processTime);
}

LUMORA_REGISTER_COMPONENT(game::PickableCooker);
// Authored events of the scene and the quests.
LUMORA_REGISTER_OPERATION(game::PickableCooker, StartProgressing);

}  // namespace game
