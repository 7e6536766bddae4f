/*
 * Lists the fields of a single look and of the outfit asset. Only the asset is registered, since
 * looks are stored by value inside it.
 */
#include "game/config/skin/FigureOutfitConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "game/config/skin/SkinConfig.h"

namespace game {

void FigureSkinLook::Reflect(engine::Fields& f) {
    f("skin", skin)("meshes", meshes)("look", look);
}

void FigureOutfitConfig::Reflect(engine::Fields& f) {
    f("defaultSkins", defaultSkins)("skins", skins);
}

LUMORA_REGISTER_ASSET(FigureOutfitConfig);

}  // namespace game
