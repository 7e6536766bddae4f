// A family member's outfit: per slot, only the meshes of the worn piece show. The worn pieces
// are saved per character; a character seen for the first time wears its default outfit, which
// is saved at once. Every controller hears the hub's skin-changed event and the one of that
// character switches the slot. A figure of parts also takes the worn pieces' colours.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/data/CharacterId.h"
#include "game/data/CharacterSkinData.h"
#include "game/data/SkinType.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class GameObject;
class MaterialAsset;
}  // namespace engine

namespace game {

class EventGlobalManager;
class FigureBuild;
class FigureOutfitConfig;
class SkinConfig;

struct SkinPropertiesData {
    engine::AssetRef<SkinConfig> config;
    // Shown exactly while the piece is worn; may be empty for a piece that only recolours.
    engine::Ref<engine::GameObject> mesh;
    // Material per figure slot while the piece is worn.
    std::map<std::string, engine::AssetRef<engine::MaterialAsset>> look;

    void Reflect(engine::Fields& f);
};

class CharacterSkinController : public LMBehaviour {
public:
    CharacterId characterId = CharacterId::Mother;
    std::vector<SkinPropertiesData> allSkins;
    std::vector<engine::AssetRef<SkinConfig>> defaultSkins;
    // A figure's outfits: joined to allSkins when the controller wakes (meshes found by path
    // below this object); its defaults stand in while defaultSkins is empty.
    engine::AssetRef<FigureOutfitConfig> outfit;
    // The figure the looks recolour; this object's own when none is authored.
    engine::Ref<FigureBuild> figure;

    // Dresses the character from its saved record, made from the defaults (and saved) when
    // there is none. Without a game manager the defaults are worn and nothing is saved.
    void Init();
    // One entry per default piece, slot to id, in list order.
    CharacterSkinData CreateSkinData() const;
    // Hair, Shirt, Trouser, Shoes, Bracelet.
    void SetUpSkin(const CharacterSkinData& data);
    // Slots without a worn id keep what they show.
    void SetUpSkinComponent(const CharacterSkinData& data, SkinType type);
    // Only this character's pieces with an id; the changer has saved the record already.
    void HandleSkinChanged(SkinConfig* skin);
    // The id the slot shows since the last set-up or change; "" before any.
    std::string WornSkin(SkinType type) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    void Wear(SkinType type, const std::string& skinId);
    void JoinOutfit();

    engine::AssetRef<FigureOutfitConfig> _joinedOutfit;
    std::map<SkinType, std::string> _worn;
    engine::Ref<EventGlobalManager> _listened;
};

}  // namespace game
