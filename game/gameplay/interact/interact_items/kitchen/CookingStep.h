// One ingredient of a cooker's fixed order and what the cooker shows once it is in.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/interact_items/kitchen/CookingIngredient.h"
#include "game/quests/quests_config/QuestStepConfig.h"

namespace engine {
class Fields;
}

namespace game {

struct CookingStep {
    engine::AssetRef<CookingIngredient> ingredient;
    engine::Ref<engine::GameObject> resultVisual;
    // Optional.
    engine::AssetRef<QuestStepConfig> stepConfig;
    bool needSubStep = false;
    // Marked only with needSubStep.
    engine::AssetRef<QuestStepConfig> subStepConfig;

    void Reflect(engine::Fields& f);
};

}  // namespace game
