#include "game/gameplay/interact/pet/QuestSkip.h"

#include <vector>

#include "game/quests/quests_config/QuestConfig.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace game {

void MarkQuestStepsDone(QuestConfig* quest) {
    if (!quest) return;
    // A copy: completing the last step may change the quest's list through its listeners.
    const std::vector<QuestStepData> steps = quest->steps;
    for (const QuestStepData& entry : steps)
        if (entry.stepConfig && !entry.stepConfig->IsDone()) entry.stepConfig->Done();
}

engine::Routine SkipQuestNextFrame(const engine::AssetRef<QuestConfig>& quest) {
    co_await engine::NextFrame{};
    MarkQuestStepsDone(quest.get());
}

}  // namespace game
