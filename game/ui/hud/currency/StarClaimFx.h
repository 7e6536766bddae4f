// The star flight of a star reward: one star icon for every 10 stars (a part counts whole) flies
// to the star counter; the last to land credits the whole amount. Stars that have not landed
// when the effect is disabled or destroyed are credited at once, so nothing is lost.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Slot.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class StarClaimFx : public LMBehaviour {
public:
    engine::Ref<engine::Transform> starIcon;
    engine::Ref<engine::Transform> spawnTrans;
    engine::Ref<engine::Transform> maxRdTrans;
    engine::Ref<engine::Transform> minRdTrans;
    engine::Ref<engine::GameObject> starIconPrefab;
    // Raised as each star lands.
    engine::Slot<> onCollected;

    // The number of icons for a value: value / 10, a part counting whole.
    static int IconCount(int value);

    // Inactive or with no star template, the stars are credited at once.
    void ClaimStar(int value, engine::Transform* spawnPoint, float interval);
    void TestSpawn(int value);

    int starsInFlight() const { return static_cast<int>(_stars.size()); }
    int uncredited() const;

    // Credits what is still in flight at once and takes the icons away (a save point comes).
    void Settle();

    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    struct Claim {
        int value = 0;
        bool credited = false;
    };

    engine::Routine SpawnStars(std::shared_ptr<Claim> claim, int count, float interval,
                               engine::Vector3 offset);
    void SpawnStar(const std::shared_ptr<Claim>& claim, bool last, const engine::Vector3& offset);
    void Land(const std::shared_ptr<Claim>& claim, bool last, engine::GameObject* star);
    void Credit(Claim& claim);

    engine::Vector3 _maxRdPos{0};
    engine::Vector3 _minRdPos{0};
    std::vector<std::shared_ptr<Claim>> _claims;
    std::vector<engine::Ref<engine::GameObject>> _stars;
};

}  // namespace game
