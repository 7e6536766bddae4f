// One outfit piece of a family member. As a reward, claiming unlocks it and dresses its
// character in it.
#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "game/config/reward/IReward.h"
#include "game/config/skin/SkinUnlockType.h"
#include "game/data/CharacterId.h"
#include "game/data/SkinType.h"

namespace game {

class SkinConfig : public IReward {
public:
    SkinType skinType = SkinType::Shirt;
    std::string skinId;
    CharacterId characterId = CharacterId::Mother;
    engine::AssetRef<engine::SpriteAsset> skinIcon;
    bool needUnlock = true;
    SkinUnlockType unlockType = SkinUnlockType::None;
    // Shown by the break-ads offer.
    engine::AssetRef<engine::SpriteAsset> offerArt;

    engine::AssetRef<engine::SpriteAsset> Icon() const override { return skinIcon; }
    // Only an outfit that needs unlocking and is still locked.
    bool CanClaim() const override;
    // Unlocks and wears the outfit, then announces the change; the quantity does not matter.
    void OnClaimReward(int quantity) override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
