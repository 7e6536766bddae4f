/*
 * Forwards a step's start, done and reset events to the Slots of the same names, from OnEnable
 * until OnDisable. Nothing is replayed: a step started before the object was enabled gives no
 * onStepStart. With no step set it stays silent. questStep must stay the same while enabled, since
 * OnDisable removes the handlers from whatever it then holds.
 */
#include "game/quests/QuestStepEventListener.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void QuestStepEventListener::Reflect(engine::Fields& f) {
    engine::Behaviour::Reflect(f);
    f("questStep", questStep)("onStepStart", onStepStart)("onStepDone", onStepDone);
    f("onStepReset", onStepReset);
}

void QuestStepEventListener::OnEnable() {
    if (!questStep) return;
    questStep->onStepStart.Add(this, &QuestStepEventListener::HandleStepStart);
    questStep->onStepDone.Add(this, &QuestStepEventListener::HandleStepDone);
    questStep->onStepReset.Add(this, &QuestStepEventListener::HandleStepReset);
}

void QuestStepEventListener::OnDisable() {
    if (!questStep) return;
    questStep->onStepStart.Remove(this, &QuestStepEventListener::HandleStepStart);
    questStep->onStepDone.Remove(this, &QuestStepEventListener::HandleStepDone);
    questStep->onStepReset.Remove(this, &QuestStepEventListener::HandleStepReset);
}

LUMORA_REGISTER_COMPONENT(QuestStepEventListener);

}  // namespace game
