// The coin flight of a money gain: the value is split over a number of coins that burst out of
// the spawn point and fly one after another to the money counter, each crediting its share as
// it lands. What has not landed when the effect is disabled or destroyed is credited at once,
// so nothing is lost.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MoneyClaimFx : public LMBehaviour {
public:
    engine::Ref<engine::Transform> moneyIcon;
    engine::Ref<engine::Transform> spawnTrans;
    engine::Ref<engine::Transform> maxRdTrans;
    engine::Ref<engine::Transform> minRdTrans;
    engine::Ref<engine::GameObject> moneyIconPrefab;

    // `position` is the analytics label of the gain; `loops` coins, `interval` seconds apart,
    // the last one carrying the remainder of the split. Inactive, without coins to fly or with
    // no coin template, the whole value is credited at once.
    void ClaimMoney(int value, const std::string& position, engine::Transform* spawnPoint,
                    int loops, float interval);

    // Coins out now, and the money they and the coins still to come carry.
    int coinsInFlight() const { return static_cast<int>(_coins.size()); }
    int uncredited() const;

    // Credits what is still in flight at once and takes the icons away (a save point comes).
    void Settle();

    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    struct Claim {
        std::string position;
        int uncredited = 0;
        int coinsLeft = 0;
    };

    engine::Routine SpawnCoins(std::shared_ptr<Claim> claim, int loops, float interval,
                               engine::Vector3 offset);
    void SpawnCoin(const std::shared_ptr<Claim>& claim, int amount, const engine::Vector3& offset);
    void Land(const std::shared_ptr<Claim>& claim, int amount, engine::GameObject* coin);
    void Credit(Claim& claim, int amount);

    engine::Vector3 _maxRdPos{0};
    engine::Vector3 _minRdPos{0};
    std::vector<std::shared_ptr<Claim>> _claims;
    std::vector<engine::Ref<engine::GameObject>> _coins;
};

}  // namespace game
