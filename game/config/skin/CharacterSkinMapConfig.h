// The outfits the clothes popup offers, by slot.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "game/data/SerializedDictionary.h"
#include "game/data/SkinType.h"

namespace game {

class SkinConfig;

class CharacterSkinMapConfig : public engine::Asset {
public:
    SerializedDictionary<SkinType, std::vector<engine::AssetRef<SkinConfig>>> availableSkinMap;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
