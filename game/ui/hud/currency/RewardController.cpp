/*
 * Gives each world one current RewardController and offers it to the rest of the game as the
 * IStarRewards provider. Awake enters the controller in a per-world slot, OnDestroy takes it out,
 * and the installed lookup reads that slot at the time it is called. ClaimStars then hands the
 * stars to the flight or straight to the game manager.
 */
#include "game/ui/hud/currency/RewardController.h"

#include "engine/core/Fields.h"
#include "engine/core/System.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/GameManager.h"
#include "game/ui/hud/currency/StarClaimFx.h"

namespace game {

namespace {

// Kept per world, as every single instance is: a test world starts with none.
struct RewardControllerSlot final : engine::System {
    engine::Ref<RewardController> instance;
};

// Only Awake asks with make set; lookups and teardown just search, and get null when there is no
// world or no slot.
RewardControllerSlot* Slot(bool make) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    return make ? &world->GetSystem<RewardControllerSlot>()
                : world->FindSystem<RewardControllerSlot>();
}

IStarRewards* FindRewards() {
    return RewardController::Instance();
}

// The initialiser does the work, before any controller exists, which is why a lookup function is
// installed and not a pointer.
[[maybe_unused]] const bool kStarRewards = Provider<IStarRewards>::Install(&FindRewards);

}  // namespace

RewardController* RewardController::Instance() {
    RewardControllerSlot* slot = Slot(false);
    return slot ? slot->instance.get() : nullptr;
}

void RewardController::Awake() {
    if (RewardControllerSlot* slot = Slot(true)) slot->instance = this;
}

void RewardController::OnDestroy() {
    RewardControllerSlot* slot = Slot(false);
    // If a second controller woke after this one, the slot holds that one and must keep it.
    if (slot && slot->instance.get() == this) slot->instance = nullptr;
}

void RewardController::ClaimStars(int value) {
    if (starClaimFx) {
        starClaimFx->ClaimStar(value, nullptr, 0.05f);
    } else if (GameManager::HasInstance()) {
        GameManager::Instance()->AddStar(value, "Quest");
    }
}

void RewardController::Reflect(engine::Fields& f) {
    f("starClaimFx", starClaimFx);
}

LUMORA_REGISTER_COMPONENT(RewardController);

}  // namespace game
