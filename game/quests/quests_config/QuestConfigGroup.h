// The list of every quest of the game (an authoring index; nothing reads it while playing).
#pragma once

#include <vector>

#include "engine/core/Asset.h"

namespace game {

class QuestConfig;

class QuestConfigGroup : public engine::Asset {
public:
    std::vector<engine::AssetRef<QuestConfig>> allQuests;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
