/*
 * Looks up the RectTransform on the object at each call instead of caching it, and exposes the
 * icon reference as a reflected field.
 */
#include "game/ui/popups/online_shop/UIShopSelectItem.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::RectTransform* UIShopSelectItem::RectTransform() {
    return GetComponent<engine::RectTransform>();
}

void UIShopSelectItem::Reflect(engine::Fields& f) {
    f("imageIcon", imageIcon);
}

LUMORA_REGISTER_COMPONENT(game::UIShopSelectItem);

}  // namespace game
