// A configuration asset that can be handed to the player: a prop, stars or an outfit. Claiming
// hands over a quantity, which the asset applies to the saved game itself.
#pragma once

#include "engine/core/Asset.h"

namespace engine {
class SpriteAsset;
}

namespace game {

class IReward : public engine::Asset {
public:
    virtual engine::AssetRef<engine::SpriteAsset> Icon() const = 0;
    virtual bool CanClaim() const = 0;
    virtual void OnClaimReward(int quantity) = 0;
};

}  // namespace game
