/*
 * Lists the slot-to-outfits map as the asset's one field and registers the type as an asset.
 */
#include "game/config/skin/CharacterSkinMapConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "game/config/skin/SkinConfig.h"

namespace game {

void CharacterSkinMapConfig::Reflect(engine::Fields& f) {
    f("availableSkinMap", availableSkinMap);
}

LUMORA_REGISTER_ASSET(CharacterSkinMapConfig);

}  // namespace game
