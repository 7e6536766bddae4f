/*
 * Subscribes to the quest's two events on enable and drops them on disable, passing each one on to
 * the Slot of the same name. With no quest set, both do nothing. `quest` must not change in
 * between, or OnDisable would look for the handlers on another asset.
 */
#include "game/quests/QuestEventListener.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/quests/quests_config/QuestConfig.h"

namespace game {

void QuestEventListener::Reflect(engine::Fields& f) {
    engine::Behaviour::Reflect(f);
    f("quest", quest)("onQuestStart", onQuestStart)("onQuestCompleted", onQuestCompleted);
}

void QuestEventListener::OnEnable() {
    if (!quest) return;
    quest->onQuestStart.Add(this, &QuestEventListener::HandleQuestStart);
    quest->onQuestCompleted.Add(this, &QuestEventListener::HandleQuestCompleted);
}

void QuestEventListener::OnDisable() {
    if (!quest) return;
    quest->onQuestStart.Remove(this, &QuestEventListener::HandleQuestStart);
    quest->onQuestCompleted.Remove(this, &QuestEventListener::HandleQuestCompleted);
}

LUMORA_REGISTER_COMPONENT(QuestEventListener);

}  // namespace game
