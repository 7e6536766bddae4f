// The words a shelf shows under an item: a household item's id ("FloorLamp") read as a name
// ("Floor lamp").
#pragma once

#include <string>
#include <string_view>

namespace game {

std::string ShopItemDisplayName(std::string_view itemId);

}  // namespace game
