// One entry of a quest's step list.
#pragma once

#include <vector>

#include "engine/core/Asset.h"

namespace engine {
class Fields;
}

namespace game {

class QuestStepConfig;

struct QuestStepData {
    engine::AssetRef<QuestStepConfig> stepConfig;
    // Listed in the quest panel.
    bool isShowing = true;
    // Steps of the same quest that must be done before this one can start.
    std::vector<engine::AssetRef<QuestStepConfig>> requiredSteps;

    void Reflect(engine::Fields& f);
};

}  // namespace game
