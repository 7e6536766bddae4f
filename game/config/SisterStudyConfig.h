// The sister's exercise sheets the teaching popup shows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {
class SpriteAsset;
}

namespace game {

struct ExerciseItemData {
    engine::AssetRef<engine::SpriteAsset> sprite;
    std::string description;

    void Reflect(engine::Fields& f);
};

class SisterStudyConfig : public engine::Asset {
public:
    std::vector<ExerciseItemData> exercises;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
