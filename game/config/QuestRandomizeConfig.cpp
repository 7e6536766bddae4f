/*
 * Picks at random how many quests to add for a given number of current quests. The weighted
 * choices are looked up by that number and turned into a selector on first use.
 */
#include "game/config/QuestRandomizeConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

int QuestRandomizeConfig::GetAdditionalQuest(int currentQuestNumber) {
    const AdditionalQuestChoices* choices = choicesByCurrentQuestNumber.Find(currentQuestNumber);
    if (!choices || choices->choices.empty()) return 0;
    // A selector already made is reused as it is, so later edits to the choices do not reach it
    // here.
    auto selector = _selectors.find(currentQuestNumber);
    if (selector == _selectors.end()) {
        WeightedSelector<int> made;
        for (const AdditionalQuestWeighted& choice : choices->choices)
            made.Add(choice.additionalCount, choice.weight);
        selector = _selectors.emplace(currentQuestNumber, std::move(made)).first;
    }
    int picked = 0;
    // A selector that cannot pick adds no quests.
    return selector->second.TryPick(picked) ? picked : 0;
}

void QuestRandomizeConfig::Reflect(engine::Fields& f) {
    f("choicesByCurrentQuestNumber", choicesByCurrentQuestNumber);
}

LUMORA_REGISTER_ASSET(QuestRandomizeConfig);

}  // namespace game
