// The aquarium. Locked, it shows its mystery cover and ad icon, and using it starts the authored
// unlock flow, which ends in Unlock; the unlock is saved for good. Unlocked, its fish wander
// between connected points, and using it with the fish-food bag in hand feeds them.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/fish_tank/ConnectedPoint.h"
#include "game/gameplay/interact/interact_items/fish_tank/Fish.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

// Where a placed fish last went, and how long it rests before it swims on.
struct FishWanderData {
    engine::Ref<ConnectedPoint> lastPoint;
    float cooldownTimer = 0;
};

class FishTank : public LMBehaviour, public IInteractable {
public:
    std::vector<engine::Ref<Fish>> fishs;
    std::vector<engine::Ref<ConnectedPoint>> wanderPoints;
    // Seconds a fish rests between swims, drawn between the two.
    float wanderCooldownMin = 2;
    float wanderCooldownMax = 5;
    engine::Ref<engine::Outline> highlight;
    // Shown only while locked.
    engine::Ref<engine::GameObject> mysteryObj;
    engine::Ref<engine::GameObject> adsIconObj;
    engine::Ref<engine::GameObject> fxZone;
    engine::Ref<engine::GameObject> unlockColliderObj;
    engine::Slot<> onFeed;
    engine::Slot<> onFocus;
    engine::Slot<> onLoseFocus;
    engine::Slot<> onStartUnlock;

    bool IsUnlock() const { return _isUnlock; }
    // The unlock flow's end: unlocked for good (saved at the next save point), the fish placed.
    void Unlock();
    // The placed fish with where each went last, in placing order.
    const std::vector<std::pair<engine::Ref<Fish>, FishWanderData>>& FishLastPoints() const {
        return _fishLastPointMap;
    }
    // Whether a fish is heading for the point or resting on it.
    bool IsTargeted(const ConnectedPoint* point) const { return _targetingPoint.count(point) > 0; }

    // IInteractable: locked, any use starts the unlock; unlocked, only with the bag in hand.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Start() override;
    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    void ShowLockedObjects(bool locked);
    void PlaceFish();
    void Wander(float dt);
    static bool IsCarryingBag(InteractData* interactData);

    std::vector<std::pair<engine::Ref<Fish>, FishWanderData>> _fishLastPointMap;
    std::set<const ConnectedPoint*> _targetingPoint;
    bool _isUnlock = false;
};

}  // namespace game
