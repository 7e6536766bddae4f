// How many extra quests to add, by the number of the current quest, drawn by weight.
#pragma once

#include <map>

#include "engine/core/Asset.h"
#include "game/config/AdditionalQuestChoices.h"
#include "game/config/WeightedSelector.h"
#include "game/data/SerializedDictionary.h"

namespace game {

class QuestRandomizeConfig : public engine::Asset {
public:
    SerializedDictionary<int, AdditionalQuestChoices> choicesByCurrentQuestNumber;

    // 0 when the number has no choices (or none with a weight); otherwise a weighted pick.
    int GetAdditionalQuest(int currentQuestNumber);

    void Reflect(engine::Fields& f) override;

private:
    // Built on first use of each number.
    std::map<int, WeightedSelector<int>> _selectors;
};

}  // namespace game
