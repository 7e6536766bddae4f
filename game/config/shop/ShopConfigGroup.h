// The shop's two shelf groups: household items and pets.
#pragma once

#include "engine/core/Asset.h"
#include "game/config/shop/ShopInteractableGroupConfig.h"
#include "game/config/shop/ShopPetGroupConfig.h"

namespace game {

// Holds both groups by value, so their headers are included in full here; the articles inside the
// groups are asset references.
class ShopConfigGroup : public engine::Asset {
public:
    const ShopInteractableGroupConfig& InteractableGroupConfig() const {
        return _interactableGroupConfig;
    }
    // Replaces the whole group at once. The argument is moved in, so a caller can hand over its
    // item list with std::move and pay no copy.
    void SetInteractableGroupConfig(ShopInteractableGroupConfig group) {
        _interactableGroupConfig = std::move(group);
    }
    const ShopPetGroupConfig& PetGroupConfig() const { return _petGroupConfig; }
    void SetPetGroupConfig(ShopPetGroupConfig group) { _petGroupConfig = std::move(group); }

    void Reflect(engine::Fields& f) override;

private:
    ShopInteractableGroupConfig _interactableGroupConfig;
    ShopPetGroupConfig _petGroupConfig;
};

}  // namespace game
