// Skipping a quest the house cannot play (a pet quest with no pet to answer it): every step of
// the quest is marked done, so the quest completes and the level moves on.
#pragma once

namespace game {

class QuestConfig;

void MarkQuestStepsDone(QuestConfig* quest);

}  // namespace game
