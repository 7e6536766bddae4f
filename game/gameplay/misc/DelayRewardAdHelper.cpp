/*
 * Counts a wait down frame by frame, broadcasting the time left, then announces the end and asks
 * for a rewarded ad whose grant raises the reward slot. _delayCrt marks a running wait: Begin
 * replaces it and End clears it. Both the natural finish and ForceReward go through End before the
 * ad request.
 */
#include "game/gameplay/misc/DelayRewardAdHelper.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads/AdManager.h"
#include "game/events/core/EventGlobalManager.h"

namespace game {

void DelayRewardAdHelper::Begin(const std::string& placement) {
    if (_delayCrt) StopRoutine(_delayCrt);
    _delayCrt = {};
    _delayCrt = StartRoutine(Delay(placement));
}

// The placement is taken by value because the routine runs on after Begin returns, when the
// caller's string may be gone.
engine::Routine DelayRewardAdHelper::Delay(std::string placement) {
    float timer = duration;
    while (true) {
        // The press that began the wait came in this frame: counting starts with the next.
        co_await engine::NextFrame{};
        // With a duration of 1 and frames of 0.4 s, the panel hears 0.6 and 0.2; the third frame
        // gives -0.2 and ends the wait without another tick. A duration of 0 ends on the next
        // frame.
        timer -= engine::Time::deltaTime();
        if (timer <= 0) break;
        if (EventGlobalManager* hub = Evm()) hub->OnInteractDelay.Invoke(timer, duration);
    }
    // Cleared first, so End does not stop the routine that is calling it.
    _delayCrt = {};
    End();
    RequestRewardedAd(placement);
}

void DelayRewardAdHelper::End() {
    if (EventGlobalManager* hub = Evm()) hub->OnInteractDelayEnd.Invoke();
    if (_delayCrt) StopRoutine(_delayCrt);
    _delayCrt = {};
}

void DelayRewardAdHelper::ForceReward(const std::string& placement) {
    End();
    RequestRewardedAd(placement);
}

void DelayRewardAdHelper::RequestRewardedAd(const std::string& placement) {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The reward may come after this helper is gone.
    engine::Ref<DelayRewardAdHelper> self = this;
    ads->ShowRewardedAds(placement, [self] {
        if (self) self->onReward.Invoke();
    });
}

void DelayRewardAdHelper::OnDisable() {
    if (_delayCrt) End();
}

void DelayRewardAdHelper::Reflect(engine::Fields& f) {
    f("duration", duration)("onReward", onReward);
}

LUMORA_REGISTER_COMPONENT(game::DelayRewardAdHelper);
LUMORA_REGISTER_OPERATION(game::DelayRewardAdHelper, Begin);
LUMORA_REGISTER_OPERATION(game::DelayRewardAdHelper, End);
LUMORA_REGISTER_OPERATION(game::DelayRewardAdHelper, ForceReward);

}  // namespace game
