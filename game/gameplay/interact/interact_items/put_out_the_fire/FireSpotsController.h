// Lights every fire spot when the fire quest starts and marks its step once none burns; clears
// the flames when the quest completes. Both are bound to the quest's authored events.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class FireSpot;
class QuestStepConfig;

class FireSpotsController : public engine::Behaviour {
public:
    std::vector<engine::Ref<FireSpot>> fireSpots;
    engine::AssetRef<QuestStepConfig> extinguishFireStep;

    void OnQuestStart();
    void OnQuestComplete();
    // Each spot's flames have died down: the step is done when no spot burns any more.
    void OnSpotExtinguished();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
