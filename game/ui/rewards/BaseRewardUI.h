// A reward card: the reward's icon and how many, and the claim of what it shows. A card may
// show a multiple of its record without changing the configuration it came from.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/config/reward/RewardData.h"
#include "game/data/CharacterId.h"
#include "game/data/SerializedDictionary.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class BaseRewardUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> quantityText;
    bool onlyShowQuantityAboveOne = true;

    bool IsStarReward() const;
    int Quantity() const { return _reward.quantity; }
    const RewardData& reward() const { return _reward; }

    virtual void Init(const RewardData& rewardData);
    // Claims the shown record.
    void OnClaim();
    // Shows the same reward `multiplyIndex` times as many (for authored events).
    void MultiplyRewardValue(int multiplyIndex);

    void Reflect(engine::Fields& f) override;

protected:
    RewardData _reward;
};

// The break-ads card: an outfit reward also marks whose outfit it is.
class BreakAdsRewardUI : public BaseRewardUI {
public:
    SerializedDictionary<CharacterId, engine::Ref<engine::GameObject>> targets;

    void Init(const RewardData& rewardData) override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
