/*
 * Shows one milestone's claimed mark and plays its claim. SetClaimed only switches the mark; Claim
 * also pulses the art and raises onClaim afterwards, or at once when there is no art to pulse.
 */
#include "game/ui/popups/lucky_wheel/LuckyWheelProgressReward.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void LuckyWheelProgressReward::SetClaimed(bool isClaimed) {
    if (claimed) claimed->SetActive(isClaimed);
}

void LuckyWheelProgressReward::Claim() {
    SetClaimed(true);
    if (!rewardContainer) {
        onClaim.Invoke();
        return;
    }
    engine::Transform* t = rewardContainer.get();
    engine::Tweens::KillTweensOf(t);
    // A pulse killed halfway leaves the art enlarged. Starting from 1 again keeps the yoyo running
    // 1 to 1.1 and back to 1, instead of returning to the leftover size.
    t->SetLocalScale(engine::Vector3(1));
    engine::TransformTweens::Scale(t, kPulseScale, kPulseTime)
        .Loops(2, engine::LoopType::Yoyo)
        .OnCompleted([self = engine::Ref<LuckyWheelProgressReward>(this)] {
            if (self) self->onClaim.Invoke();
        });
}

void LuckyWheelProgressReward::Reflect(engine::Fields& f) {
    f("rewardContainer", rewardContainer)("claimed", claimed)("onClaim", onClaim);
}

LUMORA_REGISTER_COMPONENT(game::LuckyWheelProgressReward);
LUMORA_REGISTER_OPERATION(game::LuckyWheelProgressReward, Claim);

}  // namespace game
