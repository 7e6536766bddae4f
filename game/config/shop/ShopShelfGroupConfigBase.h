// The common base of the shop's shelf groups.
#pragma once

namespace engine {
class Fields;
}

namespace game {

struct ShopShelfGroupConfigBase {
    void Reflect(engine::Fields&) {}
};

}  // namespace game
