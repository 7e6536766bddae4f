/*
 * Lists the step, its panel flag and its required steps as reflected fields of a quest entry.
 */
#include "game/quests/quests_config/QuestStepData.h"

#include "engine/core/Fields.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void QuestStepData::Reflect(engine::Fields& f) {
    f("stepConfig", stepConfig)("isShowing", isShowing)("requiredSteps", requiredSteps);
}

}  // namespace game
