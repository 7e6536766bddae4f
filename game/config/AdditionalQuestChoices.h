// The weighted choices of how many quests to add.
#pragma once

#include <vector>

namespace engine {
class Fields;
}

namespace game {

struct AdditionalQuestWeighted {
    int additionalCount = 0;
    float weight = 0;

    void Reflect(engine::Fields& f);
};

struct AdditionalQuestChoices {
    std::vector<AdditionalQuestWeighted> choices;

    void Reflect(engine::Fields& f);
};

}  // namespace game
