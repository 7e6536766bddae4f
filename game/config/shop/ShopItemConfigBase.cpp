/*
 * Lists the fields shared by shop articles; derived kinds call it before their own.
 */
#include "game/config/shop/ShopItemConfigBase.h"

#include "engine/core/Fields.h"

namespace game {

void ShopItemConfigBase::Reflect(engine::Fields& f) {
    f("Price", _price)("NotAvailable", _notAvailable);
}

}  // namespace game
