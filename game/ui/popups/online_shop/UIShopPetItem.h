// A pet on a shop shelf. The cart takes one pet: choosing a second shows "Already select a
// pet!" and empties the cart, so the order starts again.
#pragma once

#include "engine/core/Ref.h"
#include "game/config/pet/PetType.h"
#include "game/ui/popups/online_shop/UIShopItemBase.h"

namespace engine {
class Image;
}

namespace game {

class ShopPetItemConfig;

class UIShopPetItem : public UIShopItemBase {
public:
    static constexpr const char* kAlreadySelectPet = "Already select a pet!";

    engine::Ref<engine::Image> imageIcon;

    game::PetType PetType() const { return _petType; }

    // The icon from the pet configuration; price and icon are kept only when it has the pet.
    void Show(const ShopPetItemConfig& entry);
    bool TryGetSelected(bool& shouldClear) override;

    void Reflect(engine::Fields& f) override;

private:
    game::PetType _petType = game::PetType::None;
};

}  // namespace game
