// A family member's outfits on a figure of parts: which parts each outfit piece shows and the
// colours its slots wear while it is worn, and the outfit of a new player.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {
class MaterialAsset;
}

namespace game {

class SkinConfig;

struct FigureSkinLook {
    engine::AssetRef<SkinConfig> skin;
    // Paths below the figure ("Hips/Skirt"), shown exactly while the piece is worn.
    std::vector<std::string> meshes;
    // Material per figure slot ("top", "hair"...) while the piece is worn.
    std::map<std::string, engine::AssetRef<engine::MaterialAsset>> look;

    void Reflect(engine::Fields& f);
};

class FigureOutfitConfig : public engine::Asset {
public:
    std::vector<engine::AssetRef<SkinConfig>> defaultSkins;
    std::vector<FigureSkinLook> skins;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
