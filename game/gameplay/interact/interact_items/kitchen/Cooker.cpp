/*
 * Runs one cooking round after another. Interact feeds the carried ingredient to AddIngredient,
 * which advances _currentStep through TakeIngredient and starts the timer after the last step.
 * Update ticks that timer and CompleteProgressing ends the round's cooking. An empty-handed
 * Interact then creates the dish for _currentTarget and resets the step and the done flag for the
 * next round.
 */
#include "game/gameplay/interact/interact_items/kitchen/Cooker.h"

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/kitchen/BasicCookingIngredient.h"

namespace game {

bool Cooker::IsCookingCompleted() const {
    // Both parts are needed: the step count alone is already full while the timer still runs, and
    // StartProgressing can also be called as an operation before the steps are filled.
    return _currentStep == static_cast<int>(cookingSteps.size()) && _doneProgressing;
}

bool Cooker::AddIngredient(CookingIngredient* ingredient) {
    if (!TakeIngredient(cookingSteps, _currentStep, ingredient, cookPoint.get())) return false;
    // TakeIngredient has already advanced _currentStep by reference: with three steps, the third
    // ingredient makes it 3 and starts the timer.
    if (_currentStep == static_cast<int>(cookingSteps.size())) StartProgressing();
    return true;
}

void Cooker::StartProgressing() {
    _progress.Start(progress.get(), slider.get());
}

void Cooker::Update() {
    // Tick returns true once per started run, so completion is handled a single time.
    if (_progress.Tick(engine::Time::deltaTime(), processTime, progress.get(), slider.get()))
        CompleteProgressing();
}

void Cooker::CompleteProgressing() {
    _doneProgressing = true;
    if (cookPoint) cookPoint->EndFire();
    MarkDone(doneCookingStep.get());
}

bool Cooker::CanInteract(InteractData* interactData) {
    if (!interactData) return false;
    auto* ingredient = dynamic_cast<BasicCookingIngredient*>(interactData->CarryingItem());
    // Only the cooker type is checked here, not the order. A right-type ingredient offered too
    // early passes, but AddIngredient then refuses it and it stays in the hand.
    if (ingredient && ingredient->CookingIngredient() &&
        ingredient->CookingIngredient()->cookerType == type)
        return true;
    return interactData->IsNotCarryingItem() && IsCookingCompleted();
}

void Cooker::Interact(InteractData* interactData) {
    if (!interactData) return;
    auto* ingredient = dynamic_cast<BasicCookingIngredient*>(interactData->CarryingItem());
    if (ingredient && AddIngredient(ingredient->CookingIngredient())) {
        // The ingredient is sent home and let go rather than destroyed, so it is still there to
        // play its sound.
        if (game::AutoComeBackRoot* home = ingredient->AutoComeBackRoot()) home->ComeBackRoot();
        ingredient->Unpick();
        interactData->SetCarryingItem(nullptr, false);
        ingredient->PlayAddSound();
        return;
    }
    if (!interactData->IsNotCarryingItem() || !IsCookingCompleted()) return;
    auto found = resultPrefabsMap.find(_currentTarget);
    CookedDish* prefab = found == resultPrefabsMap.end() ? nullptr : found->second.get();
    // With no prefab for this target the round stays finished, so the dish can still be collected
    // after the target changes.
    if (!prefab) return;
    // Only a loose previous dish goes: one held (a hand, a microwave's slot) has a parent.
    if (CookedDish* previous = _cookResult.get();
        previous && !previous->IsInHand() && !previous->transform()->parent())
        engine::Object::Destroy(previous->gameObject());
    engine::Transform* spawn = resultSpawn ? resultSpawn.get() : transform();
    CookedDish* dish = engine::Instantiate(prefab, spawn->position(), spawn->rotation());
    dish->Interact(interactData);
    _cookResult = dish;
    // The step must be zero before the visuals are refreshed: no visual matches step 0, so all of
    // them are hidden. Clearing the done flag then stops a second dish from being taken.
    _currentStep = 0;
    ShowStepVisuals(cookingSteps, _currentStep);
    _doneProgressing = false;
}

void Cooker::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

// Content names the component by "type", so the cooker's kind is authored as "cookerType".
void Cooker::Reflect(engine::Fields& f) {
    f("highlight", highlight)("cookingSteps", cookingSteps)("resultPrefabsMap", resultPrefabsMap)(
        "resultSpawn", resultSpawn)("cookerType", type)("cookPoint", cookPoint)("slider", slider)(
        "progress", progress)("processTime", processTime)("doneCookingStep", doneCookingStep);
}

LUMORA_REGISTER_COMPONENT(game::Cooker);
// Authored events of the scene and the quests.
LUMORA_REGISTER_OPERATION(game::Cooker, SetTargetToFather);
LUMORA_REGISTER_OPERATION(game::Cooker, SetTargetToSister);
LUMORA_REGISTER_OPERATION(game::Cooker, SetServingTarget);
LUMORA_REGISTER_OPERATION(game::Cooker, StartProgressing);

}  // namespace game
