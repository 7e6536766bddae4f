/*
 * Passes a quest step's start, done and reset on to this component's own events while it is
 * enabled. Two flags remember that the step was done and that it was reset; once both are set,
 * further starts are muted until ClearResetFlag.
 */
#include "game/quests/OneTimeStartQuestStepEventListener.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void OneTimeStartQuestStepEventListener::Reflect(engine::Fields& f) {
    engine::Behaviour::Reflect(f);
    f("questStep", questStep)("onStepStart", onStepStart)("onStepDone", onStepDone);
    f("onStepReset", onStepReset);
}

// OnDisable removes the handlers from whatever step is set at that time, so `questStep` must not
// change while enabled.
void OneTimeStartQuestStepEventListener::OnEnable() {
    if (!questStep) return;
    questStep->onStepStart.Add(this, &OneTimeStartQuestStepEventListener::HandleStepStart);
    questStep->onStepDone.Add(this, &OneTimeStartQuestStepEventListener::HandleStepDone);
    questStep->onStepReset.Add(this, &OneTimeStartQuestStepEventListener::HandleStepReset);
}

void OneTimeStartQuestStepEventListener::OnDisable() {
    if (!questStep) return;
    questStep->onStepStart.Remove(this, &OneTimeStartQuestStepEventListener::HandleStepStart);
    questStep->onStepDone.Remove(this, &OneTimeStartQuestStepEventListener::HandleStepDone);
    questStep->onStepReset.Remove(this, &OneTimeStartQuestStepEventListener::HandleStepReset);
}

void OneTimeStartQuestStepEventListener::ClearResetFlag() {
    _isReset = false;
    _doneOnce = false;
}

// Start, done, reset, start: the second start is muted. After a reset without a done, or a done
// without a reset, it still passes.
void OneTimeStartQuestStepEventListener::HandleStepStart() {
    // Once done and then undone, a new start stays silent.
    if (_isReset && _doneOnce) return;
    onStepStart.Invoke();
}

void OneTimeStartQuestStepEventListener::HandleStepDone() {
    // Set before the event, so a handler that calls ClearResetFlag is not overruled afterwards.
    _doneOnce = true;
    onStepDone.Invoke();
}

void OneTimeStartQuestStepEventListener::HandleStepReset() {
    _isReset = true;
    onStepReset.Invoke();
}

LUMORA_REGISTER_COMPONENT(OneTimeStartQuestStepEventListener);
LUMORA_REGISTER_OPERATION(OneTimeStartQuestStepEventListener, ClearResetFlag);

}  // namespace game
