#include "game/gameplay/interact/interact_items/kitchen/CookingSteps.h"

#include <algorithm>

#include "engine/ui/Slider.h"

namespace game {

void ShowStepVisuals(const std::vector<CookingStep>& steps, int currentStep) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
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
    if (_elapsed < processTime) {
        _elapsed += deltaTime;
        if (slider) slider->SetValue(std::min(_elapsed / processTime, 1.0f));
        return false;
    }
    _running = false;
    if (progress) progress->SetActive(false);
    return true;
}

void CookingProgress::Stop(engine::GameObject* progress) {
    _running = false;
    if (progress) progress->SetActive(false);
}

}  // namespace game
