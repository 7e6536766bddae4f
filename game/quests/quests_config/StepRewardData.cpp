/*
 * Lists the step and its rewards as the two reflected fields of a reward entry.
 */
#include "game/quests/quests_config/StepRewardData.h"

#include "engine/core/Fields.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void StepRewardData::Reflect(engine::Fields& f) {
    f("step", step)("rewards", rewards);
}

}  // namespace game
