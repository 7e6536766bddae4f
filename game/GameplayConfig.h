// How the game plays: indicators, tapping, the steps reset at each level start, the baby's
// growth milestones and outfits.
#pragma once

#include <vector>

#include "engine/core/Asset.h"

namespace game {

class BabySkinConfig;
class ProgressMilestonesConfig;
class QuestConfigGroup;
class QuestStepConfig;

class GameplayConfig : public engine::Asset {
public:
    // Every quest of the game; an authoring index, not read while playing.
    engine::AssetRef<QuestConfigGroup> questConfigGroup;
    // World indicators show only the focus quest's steps.
    bool onlyShowIndicatorFocusQuest = true;
    bool canTapObjectToInteract = true;
    std::vector<engine::AssetRef<QuestStepConfig>> questStepsNeedResetOnStartLevel;
    engine::AssetRef<ProgressMilestonesConfig> progressConfig;
    std::vector<engine::AssetRef<BabySkinConfig>> babySkins;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
