// Skipping a quest the house cannot play (a pet quest with no pet to answer it): every step of
// the quest is marked done, so the quest completes and the level moves on.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"

namespace game {

class QuestConfig;

void MarkQuestStepsDone(QuestConfig* quest);
// The skip of a quest that is still starting: its steps are marked once it stands on its first
// one, the next frame. `quest` is the owner's field, read then; the owner's routines end with it.
engine::Routine SkipQuestNextFrame(const engine::AssetRef<QuestConfig>& quest);

}  // namespace game
