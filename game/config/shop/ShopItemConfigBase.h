// What every shop article has: its price.
#pragma once

#include "engine/core/Asset.h"

namespace game {

class ShopItemConfigBase : public engine::Asset {
public:
    int Price() const { return _price; }
    void SetPrice(int price) { _price = price; }
    // Authored; no shelf reads it.
    bool NotAvailable() const { return _notAvailable; }
    void SetNotAvailable(bool value) { _notAvailable = value; }

    void Reflect(engine::Fields& f) override;

protected:
    // Only its kinds are authored.
    ShopItemConfigBase() = default;

private:
    int _price = 0;
    bool _notAvailable = false;
};

}  // namespace game
