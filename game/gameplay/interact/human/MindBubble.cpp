/*
 * Passes a sprite to the bubble's image, which is a reflected field; without an image SetIcon does
 * nothing.
 */
#include "game/gameplay/interact/human/MindBubble.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void MindBubble::SetIcon(const engine::AssetRef<engine::SpriteAsset>& icon) {
    if (iconImg) iconImg->SetSpriteAsset(icon);
}

void MindBubble::Reflect(engine::Fields& f) {
    f("iconImg", iconImg);
}

LUMORA_REGISTER_COMPONENT(MindBubble);

}  // namespace game
