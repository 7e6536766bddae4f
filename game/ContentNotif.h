// Short notices shown by household objects.
#pragma once

#include <string>

namespace game {

struct ContentNotif {
    static inline const std::string AddMilk = "Add milk to this bottle!";
    static inline const std::string GoodsDelivering = "Goods are being delivered!";
};

}  // namespace game
