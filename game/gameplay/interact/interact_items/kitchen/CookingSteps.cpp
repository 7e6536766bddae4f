/*
 * Holds the step and timer logic that Cooker uses. The caller owns the step count, which
 * TakeIngredient advances, and a CookingProgress that it starts and ticks.
 */
#include "game/gameplay/interact/interact_items/kitchen/CookingSteps.h"

#include <algorithm>

#include "engine/ui/Slider.h"
#include "game/gameplay/interact/interact_items/kitchen/CookPoint.h"

namespace game {

// currentStep counts the filled steps, so it is also the index of the next one. A refusal changes
// nothing.
bool TakeIngredient(const std::vector<CookingStep>& steps, int& currentStep,
                    const CookingIngredient* ingredient, CookPoint* cookPoint) {
    if (!ingredient || currentStep < 0 || currentStep >= static_cast<int>(steps.size()))
        return false;
    const CookingStep& step = steps[currentStep];
    if (step.ingredient.get() != ingredient) return false;
    ++currentStep;
    ShowStepVisuals(steps, currentStep);
    // The count was just raised, so 1 means the first ingredient, which lights the fire.
    if (currentStep == 1 && cookPoint) cookPoint->StartFire();
    MarkStepDone(step);
    return true;
}

void ShowStepVisuals(const std::vector<CookingStep>& steps, int currentStep) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Shows only the latest filled step: at count 2 the visual at index 1 is on and the rest
        // are off.
        if (engine::GameObject* visual = steps[i].resultVisual.get())
            visual->SetActive(static_cast<int>(i) + 1 == currentStep);
    }
}

void MarkStepDone(const CookingStep& step) {
    MarkDone(step.stepConfig.get());
    if (step.needSubStep) MarkDone(step.subStepConfig.get());
}

void MarkDone(QuestStepConfig* step) {
    if (step) step->Done();
}

void ResetStep(QuestStepConfig* step) {
    if (step) step->ResetStep();
}

void CookingProgress::Start(engine::GameObject* progress, engine::Slider* slider) {
    _running = true;
    _elapsed = 0;
    if (progress) progress->SetActive(true);
    if (slider) slider->SetValue(0);
}

bool CookingProgress::Tick(float deltaTime, float processTime, engine::GameObject* progress,
                           engine::Slider* slider) {
    if (!_running) return false;
    // Completion comes one tick after the bar fills. With 1.5 seconds and ticks of 0.5, the third
    // tick shows 1 and the fourth returns true. A processTime of 0 skips the division and
    // completes on the first tick.
    if (_elapsed < processTime) {
        _elapsed += deltaTime;
        if (slider) slider->SetValue(std::min(_elapsed / processTime, 1.0f));
        return false;
    }
    _running = false;
    if (progress) progress->SetActive(false);
    return true;
}

// Ends a run without reporting completion: later ticks return false until Start.
void CookingProgress::Stop(engine::GameObject* progress) {
    _running = false;
    if (progress) progress->SetActive(false);
}

}  // namespace game
