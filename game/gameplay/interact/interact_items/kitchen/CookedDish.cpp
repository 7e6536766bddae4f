/*
 * Drives a finished dish through being carried, served or eaten, and keeps its quest steps in
 * line. Serving hides the dish and destroys it shortly after. Eating first copies what the meal
 * needs, releases the dish from the hand, then plays the meal with a pooled copy of the eatable.
 * The callbacks given to the animation own their data, so they do not depend on the dish still
 * existing.
 */
#include "game/gameplay/interact/interact_items/kitchen/CookedDish.h"

#include <memory>
#include <utility>

#include "engine/base/QuaternionMath.h"
#include "engine/core/Fields.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/interact/interact_items/kitchen/CookingSteps.h"
#include "game/gameplay/misc/EatingEventHandler.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerInteract.h"
#include "game/utils/AudioAssistant.h"

namespace game {

void CookedDish::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    MarkDone(pickCookedDishStep.get());
}

void CookedDish::Unpick() {
    BasePickableItem::Unpick();
    ResetStep(pickCookedDishStep.get());
}

void CookedDish::OnServed(InteractData* interactData) {
    MarkDone(serveDishStep.get());
    // Leaving the hand also resets the pick step, while the serve step marked above stays done.
    Unpick();
    if (interactData) interactData->SetCarryingItem(nullptr, false);
    AudioAssistant::Shot(TypeSound::Impact);
    // Hidden at once, although the object itself lives for another kServedDestroyDelay, 0.2
    // seconds.
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject(), kServedDestroyDelay);
}

void CookedDish::Eat(InteractData* interactData, Callback onComplete) {
    // Everything the meal needs is taken now: the dish itself is gone once it is released.
    engine::GameObject* prefab = eatablePrefab.get();
    const EatStyle style = eatableStyle;
    const engine::Vector3 offset = eatableOffset;
    const engine::Quaternion rotation =
        engine::QuaternionMath::Euler(eatableRotation.x, eatableRotation.y, eatableRotation.z);
    engine::AssetRef<QuestStepConfig> eatStep = eatStepConfig;
    // Copied as a whole vector, since the loop over it runs after the release may have destroyed
    // the dish.
    const std::vector<engine::AssetRef<QuestStepConfig>> resets = stepsResetWhenEat;

    game::Player* player = interactData ? interactData->Player() : nullptr;
    PlayerInteract* interact = player ? player->Interact() : nullptr;
    PlayerAnimation* animation = player ? player->Animation() : nullptr;
    // Only the dish actually in hand is released. A non-null `interact` was reached through
    // interactData, so interactData needs no check of its own here. The resets below come before
    // eatStep is marked, so a step in both places ends up done.
    if (interact && interactData->CarryingItem() == this) interact->ForceReleaseOnHandItem(true);
    // From here on `this` may be gone.
    for (const auto& step : resets)
        ResetStep(step.get());

    // Stays empty without a prefab, which sends the code to the immediate completion below.
    engine::Ref<engine::GameObject> eaten(prefab ? engine::ObjectPool::Get().Spawn(prefab)
                                                 : nullptr);
    // Shared by the chew callbacks, which can outlive this call. It keeps the copy's last known
    // position, so the position function still has an answer once the copy is gone.
    auto lastPosition = std::make_shared<engine::Vector3>(eaten ? eaten->transform()->position()
                                                                : engine::Vector3(0, 0, 0));
    Callback chew = [eaten, lastPosition] {
        engine::GameObject* food = eaten.get();
        if (!food) return;
        auto* handler = food->GetComponent<EatingEventHandler>();
        if (!handler) return;
        handler->HandleChew([eaten, lastPosition] {
            if (engine::GameObject* now = eaten.get()) *lastPosition = now->transform()->position();
            return *lastPosition;
        });
    };
    // Despawns the copy only if it still exists; the eat step and the caller's onComplete follow
    // either way.
    Callback complete = [eaten, eatStep, onComplete = std::move(onComplete)] {
        if (engine::GameObject* food = eaten.get()) engine::ObjectPool::Get().Despawn(food);
        MarkDone(eatStep.get());
        if (onComplete) onComplete();
    };
    // Without an animation a copy may already have been spawned; completing returns it to the
    // pool.
    if (!animation || !eaten) {
        // Nothing to play it with: the meal is over at once.
        complete();
        return;
    }
    animation->Eat(eaten.get(), style, offset, rotation, std::move(chew), std::move(complete));
}

void CookedDish::Reflect(engine::Fields& f) {
    BasePickableItem::Reflect(f);
    f("serveDishStep", serveDishStep)("eatStepConfig", eatStepConfig)("dish", dish)(
        "carryType", carryType)("pickCookedDishStep", pickCookedDishStep)("target", target)(
        "stepsResetWhenEat", stepsResetWhenEat)("enableEatable", enableEatable)(
        "eatablePrefab", eatablePrefab)("eatableOffset", eatableOffset)(
        "eatableRotation", eatableRotation)("eatableStyle", eatableStyle);
}

LUMORA_REGISTER_COMPONENT(game::CookedDish);

}  // namespace game
