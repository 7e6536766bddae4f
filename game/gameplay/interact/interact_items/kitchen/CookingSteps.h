// What both cookers share: the step visuals, the quest steps of a step, and the timed progress
// once the last ingredient is in.
#pragma once

#include <vector>

#include "game/gameplay/interact/interact_items/kitchen/CookingStep.h"

namespace engine {
class Slider;
}

namespace game {

class CookPoint;

// Takes the ingredient when the next step names it: the step count grows, its visual shows, the
// fire starts with the first one and the step's quest steps are marked. False leaves all as it was.
bool TakeIngredient(const std::vector<CookingStep>& steps, int& currentStep,
                    const CookingIngredient* ingredient, CookPoint* cookPoint);
// The visual of step i shows exactly when `currentStep` is i + 1.
void ShowStepVisuals(const std::vector<CookingStep>& steps, int currentStep);
// The step's own quest step when set, and its sub-step when it needs one.
void MarkStepDone(const CookingStep& step);
// Done when the optional step is set.
void MarkDone(QuestStepConfig* step);
void ResetStep(QuestStepConfig* step);

// The bar from 0 to 1 over the process time.
class CookingProgress {
public:
    bool Running() const { return _running; }
    float Elapsed() const { return _elapsed; }

    // Shows the bar's object at 0.
    void Start(engine::GameObject* progress, engine::Slider* slider);
    // One frame; true on the frame the time is over (the bar's object is hidden then).
    bool Tick(float deltaTime, float processTime, engine::GameObject* progress,
              engine::Slider* slider);
    // Hides the bar's object without finishing.
    void Stop(engine::GameObject* progress);

private:
    bool _running = false;
    float _elapsed = 0;
};

}  // namespace game
