/*
 * Reflects each choice's count and weight, and the list that holds the choices, under their field
 * names.
 */
#include "game/config/AdditionalQuestChoices.h"

#include "engine/core/Fields.h"

namespace game {

void AdditionalQuestWeighted::Reflect(engine::Fields& f) {
    f("additionalCount", additionalCount)("weight", weight);
}

void AdditionalQuestChoices::Reflect(engine::Fields& f) {
    f("choices", choices);
}

}  // namespace game
