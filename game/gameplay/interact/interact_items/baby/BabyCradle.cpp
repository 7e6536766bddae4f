/*
 * Ties the baby's sleep to the cradle: a sleepy baby starts sleeping on the way in, and the way
 * out tries to end the sleep. Leaving also reports tutorial steps and, until the second of them is
 * complete, switches an extra collider off for a while.
 */
#include "game/gameplay/interact/interact_items/baby/BabyCradle.h"

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/AnalyticManager.h"
#include "game/GameManager.h"
#include "game/TutFunnelParam.h"
#include "game/gameplay/interact/human/baby/Baby.h"
#include "game/gameplay/interact/human/baby/BabySleepController.h"

namespace game {

void BabyCradle::OnBabyGetIn() {
    BabyPlace::OnBabyGetIn();
    Baby* baby = _currentBaby.get();
    BabySleepController* sleep = baby ? baby->SleepController.get() : nullptr;
    if (sleep && sleep->IsSleepy()) sleep->StartSleep();
}

void BabyCradle::OnBabyGetOut() {
    // Fetched before the base call, so the sleep code at the end works on the baby that left,
    // whatever the onBabyOut listeners do.
    Baby* baby = _currentBaby.get();
    BabyPlace::OnBabyGetOut();
    AnalyticManager::TrackTutFunnel(TutFunnelParam::PickBabyFromCradle);
    const std::string& second = TutFunnelParam::ShowBanner;
    // Without a GameManager the step counts as not reported.
    const bool reported =
        GameManager::HasInstance() && GameManager::Instance()->data.user.IsTutComplete(second);
    if (!reported) {
        // A different collider from interactCollider, which the base call has just switched back
        // on.
        if (interactCol) interactCol->SetEnabled(false);
        AnalyticManager::TrackTutFunnel(second);
        engine::Ref<engine::Collider> col = interactCol;
        engine::Tweens::DelayedCall(kColliderRest, [col] {
            if (engine::Collider* c = col.get()) c->SetEnabled(true);
        }).LinkTo(this);
    }
    if (BabySleepController* sleep = baby ? baby->SleepController.get() : nullptr)
        sleep->TryEndSleep();
}

void BabyCradle::Reflect(engine::Fields& f) {
    BabyPlace::Reflect(f);
    f("interactCol", interactCol);
}

LUMORA_REGISTER_COMPONENT(BabyCradle);

}  // namespace game
